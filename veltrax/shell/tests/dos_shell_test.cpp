// " System " of the end menu, with interpreters that note how they were started.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

#include "platform/child.h"
#include "veltrax/shell/end_menu.h"
#include "veltrax/shell/tests/submenu_fixture.h"

namespace {

// The environment variables of the interpreter, put back after each test.
struct SavedVariable {
  const char* Name;
  std::optional<std::string> Value;
  explicit SavedVariable(const char* name) : Name(name), Value(GetEnv(name)) {}
  ~SavedVariable() {
    if (Value) setenv(Name, Value->c_str(), 1);
    else unsetenv(Name);
  }
};

struct DosShellTest : SubmenuTest {
  SavedVariable Comspec{"COMSPEC"}, UserShell{"SHELL"};

  void SetUp() override {
    SubmenuTest::SetUp();
    OpenItem(7);
    Shell.StartDir = HostToDosPath(Dir);
    mkdir((Dir + "/elsewhere").c_str(), 0755);
    ASSERT_EQ(chdir((Dir + "/elsewhere").c_str()), 0);  // where the file manager may have gone
  }
  // An interpreter that notes where it runs, its arguments and its process group, then ends.
  std::string PutInterpreter(const std::string& name) {
    const std::string path = Dir + "/" + name;
    WriteFileBytes(path, "#!/bin/sh\npwd > '" + Dir + "/where'\necho $# > '" + Dir +
                             "/arguments'\ncut -d' ' -f5 /proc/$$/stat > '" + Dir + "/group'\n");
    chmod(path.c_str(), 0755);
    return path;
  }
  // " System " chosen in the end menu.
  int ChooseSystem(const std::string& moreKeys = "") {
    Backend.Keys(HeadlessBackend::Ext(Down) + "\r" + moreKeys);
    return Run(EndMenu);
  }
};

std::string Lines(const std::string& interpreter) {
  return std::string("\nVELTRAX 2.26\n\n") + "Wywołany został "_mz.data() + interpreter + ".\n" +
         "Powrót do programu przez wpisanie exit.\n"_mz.data();
}

}  // namespace

TEST_F(DosShellTest, TheInterpreterRunsInStartDirWithoutArgumentsInAGroupOfItsOwn) {
  const std::string interpreter = PutInterpreter("powloka");
  setenv("COMSPEC", interpreter.c_str(), 1);
  setenv("SHELL", "/nonexistent/other", 1);
  EXPECT_EQ(ChooseSystem(), -2);
  EXPECT_EQ(Backend.LineOutput, Lines(interpreter));
  EXPECT_EQ(File("where"), Dir + "\n");
  EXPECT_EQ(File("arguments"), "0\n");
  ASSERT_GT(File("group").size(), 1u);
  EXPECT_NE(File("group"), std::to_string(getpgrp()) + "\n");
  EXPECT_EQ(Backend.ChildRuns, 1);
  char here[4096];
  ASSERT_NE(getcwd(here, sizeof here), nullptr);
  EXPECT_EQ(std::string(here), Dir);  // the current directory is StartDir afterwards
  // Back on the program's screen, cursor hidden; the main loop redraws the bar and the menu.
  EXPECT_EQ(Console.Mode, ScreenMode::Full);
  EXPECT_EQ(Console.CursorStart, 1);
  EXPECT_EQ(Console.CursorEnd, 0);
  EXPECT_TRUE(Open);
}

TEST_F(DosShellTest, WithoutComspecTheUsersShellAndWithoutThatBinSh) {
  unsetenv("COMSPEC");
  const std::string interpreter = PutInterpreter("moja-powloka");
  setenv("SHELL", interpreter.c_str(), 1);
  EXPECT_EQ(ChooseSystem(), -2);
  EXPECT_EQ(Backend.LineOutput, Lines(interpreter));
  EXPECT_EQ(File("arguments"), "0\n");
  setenv("COMSPEC", "", 1);  // set but empty names nothing
  EXPECT_EQ(CommandInterpreter(), interpreter);
  unsetenv("SHELL");
  EXPECT_EQ(CommandInterpreter(), "/bin/sh");
}

TEST_F(DosShellTest, AnInterpreterThatCannotBeStartedIsNamedAndAKeyAwaited) {
  setenv("COMSPEC", "/nonexistent/command", 1);
  EXPECT_EQ(ChooseSystem(), -1);  // waiting for the key
  EXPECT_EQ(Backend.LineOutput, Lines("/nonexistent/command") +
                                    "\nNie mogę wywołać /nonexistent/command.  Naciśnij ENTER..."_mz.data());
  Backend.LineOutput.clear();
  ClearKeyBuffer();
  OpenItem(7);
  Shell.StartDir = HostToDosPath(Dir);
  EXPECT_EQ(ChooseSystem("\r"), -2);
  EXPECT_EQ(Backend.LineOutput.substr(Backend.LineOutput.size() - 2), ".\n");
  EXPECT_TRUE(Open);
  EXPECT_EQ(Console.Mode, ScreenMode::Full);
}
