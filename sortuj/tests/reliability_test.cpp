// Whatever is killed or fails during a rewrite, the data file is there with its old or
// its new content, and a second run never comes between a run's read and its rewrite.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>

#include "tests/support/scratch_files.h"
#include "tests/support/tmux_session.h"
#include "tests/support/tool_cases.h"
#include "tests/support/tool_process.h"

namespace {

using Lines = std::vector<std::string>;

// Enough buyers for the rewrite to take several writes.
Lines ManyBuyers(int count, bool damaged) {
  Lines lines;
  for (int i = count; i > 0; --i) {
    // 7919 has no common factor with the counts used, 20 and 3000, so each name comes once; for
    // 3000 the numbers begin 0, 1081, 2162. The product fits a 32-bit int up to a count of about
    // 271000.
    lines.insert(lines.end(), {"@", "Nabywca " + std::to_string(i * 7919 % count), "ul. Polna " + std::to_string(i),
                               "przelew", std::to_string(i)});
    // The cut-off buyer has one field before the next "@", so the run has something to repair as
    // well as to sort.
    if (damaged && i == count / 2) lines.insert(lines.end(), {"@", "urwany"});
  }
  return lines;
}

// Repaired holds the bytes of DANE.BAK after a normal run, New those of the data file.
struct Contents {
  std::string Old, Repaired, New;
};

// The data file before, between and after a normal run's replacements.
Contents ContentsOf(const std::string& data) {
  std::string dir = ScratchDir("sortuj-ref");
  WriteFileBytes(dir + "/DANE.DAT", data);
  ToolRun run = RunTool("sortuj", dir, {"DANE", "/s"});
  EXPECT_EQ(run.ExitCode, 0);
  return {data, ReadFileBytes(dir + "/DANE.BAK"), ReadFileBytes(dir + "/DANE.DAT")};
}

// Whole contents are compared, so a half-written file fails. The message gives only the size, as
// the contents are long.
void ExpectOneOf(const std::string& actual, const Contents& c, const std::string& what) {
  bool known = actual == c.Old || actual == c.Repaired || actual == c.New;
  EXPECT_TRUE(known) << what << ": the data file holds " << actual.size() << " bytes of something else";
}

const char* const Ops[] = {"open", "write", "fsync", "rename", "link", "unlink"};

}  // namespace

// For each operation the n-th call is made to kill the run, with n going up until a run ends by
// itself: were there three renames, n = 1 to 3 would kill and n = 4 would finish and leave the
// loop. Each try gets a fresh directory, so no leftovers carry over.
TEST(SortujReliability, AKillAtAnyStepLeavesOldOrNewContent) {
  for (bool damaged : {false, true}) {
    Contents c = ContentsOf(Crlf(ManyBuyers(3000, damaged)));
    // If sorting changed nothing, old and new content could not be told apart.
    ASSERT_NE(c.Old, c.New);
    for (const char* op : Ops) {
      int kills = 0;
      for (int n = 1; n < 60; ++n) {
        std::string dir = ScratchDir("sortuj-kill");
        WriteFileBytes(dir + "/DANE.DAT", c.Old);
        std::string fault = std::string("VELTRAX_FAULT=") + op + ":" + std::to_string(n) + ":kill";
        ToolRun run = RunTool("sortuj", dir, {"DANE", "/s"}, "", {fault});
        ASSERT_FALSE(run.TimedOut) << fault;
        if (run.Signal == 0) {
          EXPECT_EQ(run.ExitCode, 0) << fault;
          EXPECT_EQ(ReadFileBytes(dir + "/DANE.DAT"), c.New) << fault;
          std::filesystem::remove_all(dir);
          break;
        }
        ++kills;
        EXPECT_EQ(run.Signal, SIGKILL) << fault;
        ExpectOneOf(ReadFileBytes(dir + "/DANE.DAT"), c, fault);
        // The next run finds the leftovers and finishes the job.
        ToolRun again = RunTool("sortuj", dir, {"DANE", "/s"});
        // The second run has no fault set. It must reach the same result whether the kill came
        // before or after the data file was replaced.
        EXPECT_EQ(again.ExitCode, 0) << fault;
        EXPECT_EQ(ReadFileBytes(dir + "/DANE.DAT"), c.New) << fault;
        EXPECT_FALSE(FileExists(dir + "/@#$.@#$")) << fault;
        std::filesystem::remove_all(dir);
      }
      // Catches an operation name that never matches, which would let the loop pass without a
      // single kill.
      EXPECT_GT(kills, 0) << op << " never happened in a run";
    }
  }
}

TEST(SortujReliability, AFailureAtAnyStepIsReportedAndLeavesOldOrNewContent) {
  for (bool damaged : {false, true}) {
    Contents c = ContentsOf(Crlf(ManyBuyers(3000, damaged)));
    for (const char* op : Ops) {
      int failures = 0;
      for (int n = 1; n < 60; ++n) {
        std::string dir = ScratchDir("sortuj-fail");
        WriteFileBytes(dir + "/DANE.DAT", c.Old);
        // Without ":kill" the call fails and the tool has to end by itself, with an exit code.
        std::string fault = std::string("VELTRAX_FAULT=") + op + ":" + std::to_string(n);
        ToolRun run = RunTool("sortuj", dir, {"DANE", "/s"}, "", {fault});
        ASSERT_FALSE(run.TimedOut) << fault;
        ASSERT_EQ(run.Signal, 0) << fault;
        if (run.ExitCode == 0) {
          EXPECT_EQ(ReadFileBytes(dir + "/DANE.DAT"), c.New) << fault;
          std::filesystem::remove_all(dir);
          break;
        }
        ++failures;
        EXPECT_NE(run.Err.find("Runtime error " + std::to_string(run.ExitCode)), std::string::npos) << fault;
        ExpectOneOf(ReadFileBytes(dir + "/DANE.DAT"), c, fault);
        std::filesystem::remove_all(dir);
      }
      EXPECT_GT(failures, 0) << op << " never happened in a run";
    }
  }
}

TEST(SortujReliability, AStaleTemporaryFileIsReplacedNeverFollowed) {
  Contents c = ContentsOf(Crlf(ManyBuyers(20, false)));
  std::string dir = ScratchDir("sortuj-stale");
  std::string outside = ScratchDir("sortuj-victim") + "/victim";
  WriteFileBytes(outside, "keep me\r\n");
  WriteFileBytes(dir + "/DANE.DAT", c.Old);
  // The temporary file's name is a link to a file elsewhere; writing through it would change the
  // victim.
  ASSERT_EQ(symlink(outside.c_str(), (dir + "/@#$.@#$").c_str()), 0);
  ToolRun run = RunTool("sortuj", dir, {"DANE", "/s"});
  EXPECT_EQ(run.ExitCode, 0);
  EXPECT_EQ(ReadFileBytes(outside), "keep me\r\n");
  EXPECT_EQ(ReadFileBytes(dir + "/DANE.DAT"), c.New);
  EXPECT_FALSE(FileExists(dir + "/@#$.@#$"));

  // A plain leftover of an interrupted run is overwritten the same way.
  WriteFileBytes(dir + "/DANE.DAT", c.Old);
  WriteFileBytes(dir + "/@#$.@#$", "half a file");
  run = RunTool("sortuj", dir, {"DANE", "/s"});
  EXPECT_EQ(run.ExitCode, 0);
  EXPECT_EQ(ReadFileBytes(dir + "/DANE.DAT"), c.New);
}

TEST(SortujReliability, ARunWaitsWhileAnotherHoldsTheDirectory) {
  Contents c = ContentsOf(Crlf(ManyBuyers(20, false)));
  std::string dir = ScratchDir("sortuj-lock");
  WriteFileBytes(dir + "/DANE.DAT", c.Old);
  // O_CLOEXEC keeps the descriptor out of the tool. The lock belongs to the open file, so an
  // inherited copy would keep it held even after close(fd), and the tool would go on waiting.
  int fd = open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  ASSERT_EQ(flock(fd, LOCK_EX), 0);
  ToolProcess tool = StartTool("sortuj", dir, {"DANE", "/s"});
  EXPECT_FALSE(ReadOutputToEnd(tool, 300));
  EXPECT_TRUE(StillRunning(tool));
  EXPECT_EQ(ReadFileBytes(dir + "/DANE.DAT"), c.Old);
  // Closing the only descriptor gives up the lock; the data file is checked before this, while the
  // tool must still be waiting.
  close(fd);
  EXPECT_EQ(FinishTool(tool).ExitCode, 0);
  EXPECT_EQ(ReadFileBytes(dir + "/DANE.DAT"), c.New);
}

TEST(SortujReliability, AWritePastTheFileSizeLimitIsReported) {
  ExpectWritePastFileSizeLimitReported("sortuj", Crlf(ManyBuyers(3000, false)), {"DANE", "/s"});
}
