// The rewrite of the data file under failures and kills at every step: afterwards the
// data file holds its old or its new content, whole.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "tests/support/scratch_files.h"
#include "tests/support/tmux_session.h"
#include "tests/support/tool_cases.h"
#include "tests/support/tool_process.h"

namespace {

// Enough records for several write calls, in reverse order so the rewrite changes it.
std::string BigUnsortedFile() {
  std::string out;
  for (int i = 4000; i > 0; --i) {
    std::string n = std::to_string(100000 + i);
    // A record with & ends after three fields, one with @ gets the NIP line as its fourth. The
    // numbers run from 104000 down to 100001, all six digits long, so byte order and number order
    // agree.
    out += Crlf({i % 2 ? "@" : "&", "Firma " + n, "ul. Długa " + n, "-"});
    if (i % 2) out += Crlf({"NIP " + n});
  }
  return out;
}

// New stays empty when the clean run fails; the sweeps below assert that it is not before they
// compare anything with it.
struct Fixture {
  std::string Old = BigUnsortedFile();
  std::string New;
  Fixture() {
    std::string dir = ScratchDir("ordan2-clean");
    WriteFileBytes(dir + "/DANE.DAT", Old);
    ToolRun run = RunTool("ordan2", dir, {"DANE.DAT", "/s"});
    if (run.ExitCode == 0) New = ReadFileBytes(dir + "/DANE.DAT");
  }
};

// Built on first use and then shared, so the clean run happens once for all tests of the process.
const Fixture& Files() {
  static const Fixture f;
  return f;
}

struct FaultRun {
  ToolRun Run;
  std::string Data;
  bool TempLeft = false;
};

// A fault reads "write:3" to make the third write fail, or "write:3:kill" to end the process
// there. The stale file stands for what an earlier, killed run left at the temporary name.
FaultRun RunWithFault(const std::string& fault, bool staleTemp) {
  std::string dir = ScratchDir("ordan2-fault");
  WriteFileBytes(dir + "/DANE.DAT", Files().Old);
  if (staleTemp) WriteFileBytes(dir + "/@#$.@#$", "left by an earlier run\r\n");
  FaultRun r;
  r.Run = RunTool("ordan2", dir, {"DANE.DAT", "/s"}, "", {"VELTRAX_FAULT=" + fault});
  r.Data = ReadFileBytes(dir + "/DANE.DAT");
  r.TempLeft = FileExists(dir + "/@#$.@#$");
  return r;
}

// An operation the run never makes costs one run per sweep: its fault at n = 1 is not reached, and
// the clean success ends the loop.
const char* const Operations[] = {"open", "write", "fsync", "rename", "unlink", "link"};

// If both contents were equal, the checks for the old or the new file below would prove nothing.
TEST(Reliability, CleanRunSortsTheFixture) {
  ASSERT_FALSE(Files().New.empty());
  EXPECT_NE(Files().New, Files().Old);
}

// For each operation n counts up from 1, failing one call later each time, until a run succeeds
// because it has no n-th such call. That success must be complete: new content and no temporary
// file, even when a stale one was there before. The 40 only bounds the count.
TEST(Reliability, EachFailingCallLeavesTheOldFileAndReportsTheError) {
  ASSERT_FALSE(Files().New.empty());
  int failuresSeen = 0;
  for (bool staleTemp : {false, true})
    for (const char* op : Operations)
      for (int n = 1; n <= 40; ++n) {
        std::string fault = std::string(op) + ":" + std::to_string(n);
        SCOPED_TRACE(fault + (staleTemp ? " with a stale temporary file" : ""));
        FaultRun r = RunWithFault(fault, staleTemp);
        ASSERT_FALSE(r.Run.TimedOut);
        if (r.Run.ExitCode == 0) {  // the run makes fewer such calls
          // Compared inside EXPECT_TRUE, so a mismatch does not print two long files.
          EXPECT_TRUE(r.Data == Files().New);
          EXPECT_FALSE(r.TempLeft);
          break;
        }
        ++failuresSeen;
        EXPECT_NE(r.Run.Err.find("Runtime error "), std::string::npos) << r.Run.Err;
        // "Runtime error " is 14 characters long, so the number is read from there up to the first
        // character that is no digit. This needs the report to stand at the very start of the
        // error output.
        EXPECT_EQ(r.Run.ExitCode, std::stoi(r.Run.Err.substr(14)));
        // Only a failing sync of the directory comes after the new file took the name.
        EXPECT_TRUE(r.Data == Files().Old || r.Data == Files().New);
        // A failed run takes its temporary file with it; only a stale one that could
        // not be removed stays.
        std::string o = op;
        EXPECT_EQ(r.TempLeft, o == "unlink" && staleTemp);
      }
  // Were the fault setting ignored, each loop would stop at n = 1 with a success and the sweep
  // would pass without a single failure; this floor catches that.
  EXPECT_GT(failuresSeen, 8);
}

// The same sweep with the process killed at the call instead. The temporary file is not checked
// here, since a killed run gets no chance to remove it.
TEST(Reliability, KilledAtEachCallLeavesTheOldOrTheNewFile) {
  ASSERT_FALSE(Files().New.empty());
  int killsSeen = 0;
  for (bool staleTemp : {false, true})
    for (const char* op : Operations)
      for (int n = 1; n <= 40; ++n) {
        std::string fault = std::string(op) + ":" + std::to_string(n) + ":kill";
        SCOPED_TRACE(fault + (staleTemp ? " with a stale temporary file" : ""));
        FaultRun r = RunWithFault(fault, staleTemp);
        ASSERT_FALSE(r.Run.TimedOut);
        // No signal means the run ended before its n-th such call, so it must have done the whole
        // job.
        if (r.Run.Signal == 0) {
          EXPECT_EQ(r.Run.ExitCode, 0);
          EXPECT_TRUE(r.Data == Files().New);
          break;
        }
        ++killsSeen;
        EXPECT_EQ(r.Run.Signal, SIGKILL);
        EXPECT_TRUE(r.Data == Files().Old || r.Data == Files().New);
      }
  EXPECT_GT(killsSeen, 8);
}

TEST(Reliability, AfterAKillTheNextRunFinishesTheJob) {
  std::string dir = ScratchDir("ordan2-rerun");
  WriteFileBytes(dir + "/DANE.DAT", Files().Old);
  // The kill comes at the second write, when the temporary file already exists but the data file
  // has not been replaced.
  ToolRun killed = RunTool("ordan2", dir, {"DANE.DAT", "/s"}, "", {"VELTRAX_FAULT=write:2:kill"});
  EXPECT_EQ(killed.Signal, SIGKILL);
  EXPECT_TRUE(FileExists(dir + "/@#$.@#$"));  // half-written, and nobody's data
  ToolRun again = RunTool("ordan2", dir, {"DANE.DAT", "/s"});
  EXPECT_EQ(again.ExitCode, 0);
  EXPECT_TRUE(ReadFileBytes(dir + "/DANE.DAT") == Files().New);
  EXPECT_FALSE(FileExists(dir + "/@#$.@#$"));
}

// Writing through the link would overwrite victim.txt, or create it where the link dangles; so the
// first case checks its content and the second that it is still absent.
TEST(Reliability, PlantedLinkAtTheTemporaryNameIsReplacedNotFollowed) {
  for (bool dangling : {false, true}) {
    SCOPED_TRACE(dangling ? "dangling link" : "link to a file");
    std::string dir = ScratchDir("ordan2-link");
    WriteFileBytes(dir + "/DANE.DAT", Files().Old);
    std::string victim = dir + "/victim.txt";
    if (!dangling) WriteFileBytes(victim, "keep me\n");
    ASSERT_EQ(symlink(victim.c_str(), (dir + "/@#$.@#$").c_str()), 0);
    ToolRun run = RunTool("ordan2", dir, {"DANE.DAT", "/s"});
    EXPECT_EQ(run.ExitCode, 0);
    EXPECT_TRUE(ReadFileBytes(dir + "/DANE.DAT") == Files().New);
    EXPECT_FALSE(FileExists(dir + "/@#$.@#$"));
    if (dangling) {
      EXPECT_FALSE(FileExists(victim));
    } else {
      EXPECT_EQ(ReadFileBytes(victim), "keep me\n");
    }
  }
}

// Here the data file and the temporary file would be one and the same, leaving no old content to
// fall back on, so the run must stop before it writes.
TEST(Reliability, ADataFileNamedLikeTheTemporaryFileIsRefusedUntouched) {
  std::string dir = ScratchDir("ordan2-self");
  WriteFileBytes(dir + "/@#$.@#$", Files().Old);
  ToolRun run = RunTool("ordan2", dir, {"@#$.@#$", "/s"});
  EXPECT_EQ(run.ExitCode, 5);
  EXPECT_TRUE(ReadFileBytes(dir + "/@#$.@#$") == Files().Old);
}

TEST(Reliability, WaitsWhileAnotherProgramHoldsTheDirectory) {
  std::string dir = ScratchDir("ordan2-lock");
  WriteFileBytes(dir + "/DANE.DAT", Files().Old);
  // O_CLOEXEC matters: a copy of this descriptor inherited by the tool would keep the lock held
  // after the close below, and the tool would wait for itself.
  int fd = open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(flock(fd, LOCK_EX), 0);
  ToolProcess started = StartTool("ordan2", dir, {"DANE.DAT", "/s"});
  EXPECT_FALSE(ReadOutputToEnd(started, 300));
  // While the lock is held there must be neither a change nor a temporary file, which shows that
  // the tool waits before its first step on disk.
  EXPECT_TRUE(StillRunning(started));
  EXPECT_TRUE(ReadFileBytes(dir + "/DANE.DAT") == Files().Old);
  EXPECT_FALSE(FileExists(dir + "/@#$.@#$"));
  close(fd);  // lets it go
  ToolRun run = FinishTool(started);
  EXPECT_EQ(run.ExitCode, 0);
  EXPECT_TRUE(ReadFileBytes(dir + "/DANE.DAT") == Files().New);
}

// A rename works only within one file system, so the temporary file belongs beside the data file
// and not in the working directory; neither place may keep one.
TEST(Reliability, DataFileInAnotherDirectoryIsReplacedThere) {
  std::string dir = ScratchDir("ordan2-away");
  std::string data = ScratchDir("ordan2-data");
  WriteFileBytes(data + "/DANE.DAT", Files().Old);
  ToolRun run = RunTool("ordan2", dir, {data + "/DANE.DAT", "/s"});
  EXPECT_EQ(run.ExitCode, 0);
  EXPECT_TRUE(ReadFileBytes(data + "/DANE.DAT") == Files().New);
  EXPECT_FALSE(FileExists(dir + "/@#$.@#$"));
  EXPECT_FALSE(FileExists(data + "/@#$.@#$"));
}

}  // namespace

TEST(Reliability, AWritePastTheFileSizeLimitIsReported) {
  ExpectWritePastFileSizeLimitReported("ordan2", Files().Old, {"DANE.DAT", "/s"});
}
