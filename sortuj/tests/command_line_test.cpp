// The command line: help, names, the silent switch, and names that find no file.
#include "sortuj/command_line.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "platform/codepage.h"
#include "sortuj/texts.h"
#include "tests/support/scratch_files.h"
#include "tests/support/tmux_session.h"
#include "tests/support/tool_process.h"

namespace {

// Built from the same table the tool prints, then passed through ShownOnTerminal to be compared
// with the tool's output.
std::string UsageScreen() {
  std::string text;
  for (int i = 1; i <= UsageLineCount; ++i) text.append(UsageLines[i]).append("\n");
  return ShownOnTerminal(text);
}

// Silent mode drops only the checking line. The two line ends close the message line and add the
// empty line after it.
std::string BadNameScreen(std::string_view name, bool silent) {
  std::string text = silent ? "" : std::string(CheckingText) + "\n";
  text += std::string(BadNameText) + std::string(name) + ".\n\n";
  return ShownOnTerminal(text);
}

// The names are out of order, so a run that sorted this file by mistake would change its bytes and
// be noticed.
const std::string SmallFile = Crlf({"@", "Zenon", "adres", "gotówką"_mz, "1", "@", "Adam", "a", "b", "c"});

}  // namespace

// Only a lower-case "/s" as the second argument turns silent mode on, while help is taken in
// either letter case. A dot anywhere in the path keeps ".DAT" from being added, so "kat.x\dane"
// stays "KAT.X\DANE".
TEST(SortujCommandLine, ReadsNameAndSwitch) {
  struct Case {
    std::vector<std::string> Args;
    bool Help;
    std::string Name;
    bool Silent;
  } cases[] = {
      {{}, true, "", false},
      {{"/?"}, true, "", false},
      {{"/h", "DANE"}, true, "", false},
      {{"/H"}, true, "", false},
      {{"--help"}, true, "", false},
      {{"dane"}, false, "DANE.DAT", false},
      {{"dane.txt", "/s"}, false, "DANE.TXT", true},
      {{"dane", "/S"}, false, "DANE.DAT", false},
      {{"dane", "/s", "more"}, false, "DANE.DAT", true},
      {{"dane", "-s"}, false, "DANE.DAT", false},
      {{"kat.x\\dane"}, false, "KAT.X\\DANE", false},
      {{"\x9c\xa1w"}, false, "\x9c\xa1W.DAT", false},  // only a to z change case
      {{"/S"}, false, "", false},                       // a switch, no name
      {{"/s", "dane"}, false, "", false},               // and the second argument is not looked at
      {{"dane/x"}, false, "", false},
  };
  for (const Case& c : cases) {
    CommandLine line = ReadCommandLine(c.Args);
    // Without arguments there is no first one to name in a failure message.
    std::string shown = c.Args.empty() ? "(none)" : c.Args[0];
    EXPECT_EQ(line.Help, c.Help) << shown;
    EXPECT_EQ(line.DataFileName, c.Name) << shown;
    EXPECT_EQ(line.SilentMode, c.Silent) << shown;
  }
}

TEST(SortujCommandLine, HelpPrintsTheUsageAndTouchesNothing) {
  std::string dir = ScratchDir("sortuj-help");
  // The file that "/H DANE" would find does exist, so the test shows that help wins over a valid
  // name.
  WriteFileBytes(dir + "/DANE.DAT", SmallFile);
  // The first element spells out its type so that the type of the list can be deduced; the others
  // convert to it.
  for (std::vector<std::string> args : {std::vector<std::string>{}, {"/?"}, {"/h"}, {"/H", "DANE"}, {"--help"}}) {
    ToolRun run = RunTool("sortuj", dir, args);
    EXPECT_EQ(run.ExitCode, 0);
    EXPECT_EQ(run.Out, UsageScreen());
    EXPECT_EQ(ReadFileBytes(dir + "/DANE.DAT"), SmallFile);
  }
  EXPECT_FALSE(FileExists(dir + "/DANE.BAK"));
}

TEST(SortujCommandLine, NamesThatFindNoFileEndWithTheBadNameMessage) {
  std::string dir = ScratchDir("sortuj-badname");
  WriteFileBytes(dir + "/DANE.DAT", SmallFile);
  // An entry of this name is there to be found, so "katalog" is turned away only because it is not
  // a regular file.
  mkdir((dir + "/KATALOG.DAT").c_str(), 0755);
  struct Case {
    std::vector<std::string> Args;
    std::string Name;
    bool Silent;
  } cases[] = {
      {{"brak"}, "BRAK.DAT", false},
      {{"brak", "/s"}, "BRAK.DAT", true},
      {{"brak", "/S"}, "BRAK.DAT", false},
      {{"dane.txt"}, "DANE.TXT", false},
      {{"katalog"}, "KATALOG.DAT", false},  // a directory is no data file
      {{"/S"}, "", false},
      {{"/s", "dane"}, "", false},
      {{"x:\\dane"}, "X:\\DANE.DAT", false},  // a drive that is not there
  };
  for (const Case& c : cases) {
    ToolRun run = RunTool("sortuj", dir, c.Args);
    // A bad name still ends with exit code 0, so the text on the screen is the only sign of it.
    EXPECT_EQ(run.ExitCode, 0) << c.Args[0];
    EXPECT_EQ(run.Out, BadNameScreen(c.Name, c.Silent)) << c.Args[0];
  }
  // Checked once after all the cases: "/s dane" in particular must not reach DANE.DAT, although
  // its second argument names it.
  EXPECT_EQ(ReadFileBytes(dir + "/DANE.DAT"), SmallFile);
}
