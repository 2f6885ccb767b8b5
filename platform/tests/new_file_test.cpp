#include "platform/new_file.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "platform/fault.h"
#include "tests/support/scratch_files.h"
#include "tests/support/tmux_session.h"

TEST(WriteNewFile, NeverReplacesAFileAndLeavesNoTemporaryFile) {
  const std::string dir = ScratchDir("newfile");
  WriteFileBytes(dir + "/FA_1.xml", "old");
  std::string path;
  ASSERT_EQ(WriteNewFile(dir, "FA_1", ".xml", "first", path), 0);
  EXPECT_EQ(path, dir + "/FA_1_2.xml");
  ASSERT_EQ(WriteNewFile(dir, "FA_1", ".xml", "second", path), 0);
  EXPECT_EQ(path, dir + "/FA_1_3.xml");
  EXPECT_EQ(ReadFileBytes(dir + "/FA_1.xml"), "old");
  EXPECT_EQ(ReadFileBytes(dir + "/FA_1_2.xml"), "first");
  EXPECT_EQ(ReadFileBytes(dir + "/FA_1_3.xml"), "second");
  EXPECT_EQ(DirectoryNames(dir), (std::vector<std::string>{"FA_1.xml", "FA_1_2.xml", "FA_1_3.xml"}));
}

TEST(WriteNewFile, AFailedWriteLeavesNothingBehind) {
  const std::string dir = ScratchDir("newfile-fail");
  std::string path;
  EXPECT_NE(WriteNewFile(dir + "/missing", "FA", ".xml", "x", path), 0);
  // A write that fails half way (a file size limit standing in for a full disk).
  const pid_t pid = fork();
  if (pid == 0) {
    signal(SIGXFSZ, SIG_IGN);
    rlimit limit{4, 4};
    setrlimit(RLIMIT_FSIZE, &limit);
    _exit(WriteNewFile(dir, "FA", ".xml", "more than four bytes", path) == 0 ? 0 : 1);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1);
  EXPECT_TRUE(DirectoryNames(dir).empty());
}

// Where the file system has no hard links (a FAT stick) a kill while the file is written
// still leaves nothing half-written under a real name: the content is whole, or absent.
TEST(WriteNewFile, WithoutHardLinksAKillLeavesNoHalfWrittenFile) {
  struct Case {
    const char* Fault;
    bool Killed;
  } cases[] = {
      {"link:1:eperm", false},
      {"link:1:eperm,write:2:kill", false},  // the temporary file was written once, and whole
      {"link:1:eperm,rename:1:kill", true},
      {"link:1:eperm,write:1:kill", true},
  };
  for (const Case& c : cases) {
    const std::string dir = ScratchDir("newfile-nolink");
    const std::string content(3000, 'x');
    const pid_t pid = fork();
    if (pid == 0) {
      SetFaultPlan(c.Fault);
      std::string path;
      _exit(WriteNewFile(dir, "FA", ".xml", content, path) == 0 && path == dir + "/FA.xml" ? 0 : 1);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    EXPECT_EQ(WIFSIGNALED(status), c.Killed) << c.Fault;
    if (!c.Killed) {
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << c.Fault;
      EXPECT_EQ(ReadFileBytes(dir + "/FA.xml"), content) << c.Fault;
    }
    for (const std::string& name : DirectoryNames(dir)) {
      if (name[0] != '.') {
        EXPECT_EQ(ReadFileBytes(dir + "/" + name), content) << c.Fault << " " << name;
      }
    }
  }
}
