// The data file survives every failure and every kill: injected I/O errors and kills at
// each file-changing call, a planted link, another program holding the directory, and
// the backup names DOS took for one file.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <unistd.h>

#include "platform/codepage.h"
#include "tests/support/case_table.h"
#include "selekcja/tests/sample_records.h"
#include "tests/support/scratch_files.h"
#include "tests/support/tmux_session.h"
#include "tests/support/tool_cases.h"
#include "tests/support/tool_process.h"

namespace {

// The escape sequence a terminal sends for the Delete key.
const std::string Del = "\x1b[3~";
const std::string Before = Records({1, 2, 3});
const std::string Kept = Records({2, 3});  // after Del on the first record
// One key for each of the three records: Del drops the first, and each line feed keeps the one
// shown.
const std::string Keys = Del + "\n\n";

// Fault names a system call and which occurrence of it fails: "write:1" is the first write.
struct FaultCase {
  const char* Name;
  const char* Fault;  // VELTRAX_FAULT
  int ExitCode;
  const char* Report;  // standard error
};

class FailedRun : public ::testing::TestWithParam<FaultCase> {};

TEST_P(FailedRun, EndsWithTheRunTimeErrorAndTheDataFileAsItWas) {
  const FaultCase& c = GetParam();
  std::string dir = ScratchDir("selekcja-fault");
  WriteFileBytes(dir + "/VELTRAX.DAT", Before);
  ToolRun run = RunTool("selekcja", dir, {"VELTRAX.DAT"}, Keys, {std::string("VELTRAX_FAULT=") + c.Fault});
  // After a timeout the exit code would say nothing about the fault.
  ASSERT_FALSE(run.TimedOut);
  EXPECT_EQ(run.ExitCode, c.ExitCode);
  // Searched as a part of standard error, so a case may give the report without a file name.
  EXPECT_NE(run.Err.find(c.Report), std::string::npos) << run.Err;
  // This must hold for the late faults too: at link and rename the kept records are already
  // written to the temporary file.
  EXPECT_EQ(ReadFileBytes(dir + "/VELTRAX.DAT"), Before);
  EXPECT_FALSE(FileExists(dir + "/@#$.@#$"));  // a failed run takes it with it
}

// The failed write ends the run with 101, the other five faults with 162.
INSTANTIATE_TEST_SUITE_P(
    Faults, FailedRun,
    ::testing::Values(
        FaultCase{"TempFileCannotBeCreated", "open:1", 162, "Runtime error 162 (@#$.@#$)"},
        FaultCase{"DiskFull", "write:1", 101, "Runtime error 101 (@#$.@#$)"},
        FaultCase{"SyncFails", "fsync:1", 162, "Runtime error 162 (@#$.@#$)"},
        FaultCase{"OldBackupCannotBeRemoved", "unlink:1", 162, "Runtime error 162"},
        FaultCase{"BackupCannotBeMade", "link:1", 162, "Runtime error 162"},
        FaultCase{"RenameFails", "rename:1", 162, "Runtime error 162"}),
    CaseName());

// The ending ":kill" makes the process die at the call instead of getting an error back from it.
struct KillCase {
  const char* Name;
  const char* Fault;
  bool Replaced;  // killed after the new content took the data name
};

class KilledRun : public ::testing::TestWithParam<KillCase> {};

TEST_P(KilledRun, LeavesTheOldOrTheNewDataFileWhole) {
  const KillCase& c = GetParam();
  std::string dir = ScratchDir("selekcja-kill");
  WriteFileBytes(dir + "/VELTRAX.DAT", Before);
  ToolRun run = RunTool("selekcja", dir, {"VELTRAX.DAT"}, Keys, {std::string("VELTRAX_FAULT=") + c.Fault});
  // Shows that the kill point was reached. Without this check the last case could pass on an
  // undisturbed run, which leaves Kept as well.
  EXPECT_EQ(run.Signal, SIGKILL);
  // Compared byte for byte with one of two contents, so a mixture or a shortened file fails.
  EXPECT_EQ(ReadFileBytes(dir + "/VELTRAX.DAT"), c.Replaced ? Kept : Before);
  // A killed process cannot clean up, so the temporary file and the backup may remain, but nothing
  // under another name.
  for (const std::string& name : DirectoryNames(dir))
    EXPECT_TRUE(name == "VELTRAX.DAT" || name == "VELTRAX.bak" || name == "@#$.@#$") << name;
}

// Until the rename the data name leads to the old content. The first fsync comes before it and the
// second after it, so "fsync:2:kill" is the one case that expects the new content.
INSTANTIATE_TEST_SUITE_P(Kills, KilledRun,
                         ::testing::Values(KillCase{"BeforeTheTempFileIsMade", "open:1:kill", false},
                                           KillCase{"WhileWriting", "write:1:kill", false},
                                           KillCase{"BeforeTheSync", "fsync:1:kill", false},
                                           KillCase{"BeforeTheBackup", "link:1:kill", false},
                                           KillCase{"BeforeTheRename", "rename:1:kill", false},
                                           KillCase{"BeforeTheDirectorySync", "fsync:2:kill", true}),
                         CaseName());

TEST(SelekcjaReliability, KilledWhileWaitingForAKeyLeavesTheDataFileUntouched) {
  // The number of the record at whose key wait the kill comes: 1 sends no key, 3 sends Del twice
  // and stops at the last record.
  for (int waits : {1, 3}) {
    std::string dir = ScratchDir("selekcja-kill");
    WriteFileBytes(dir + "/VELTRAX.DAT", Before);
    ToolProcess started = StartTool("selekcja", dir, {"VELTRAX.DAT"});
    // Del on every record but the one it then waits on.
    std::string keys;
    for (int i = 1; i < waits; ++i) keys += Del;
    ASSERT_TRUE(SendKeys(started, keys));
    // Waiting for the key help makes the kill land at a key wait and not during start-up. "ostatni
    // zapis" belongs to the last record, so seeing it shows that both Dels were taken.
    ASSERT_TRUE(ReadOutputUntil(started, waits == 3 ? "ostatni zapis" : "zachowaj pozostałe", 5000)) << started.Out;
    KillTool(started);
    EXPECT_EQ(ReadFileBytes(dir + "/VELTRAX.DAT"), Before) << waits;
    // Backup and replacement come after the selection has returned, so a kill within it leaves no
    // backup.
    EXPECT_FALSE(FileExists(dir + "/VELTRAX.bak")) << waits;
  }
}

TEST(SelekcjaReliability, APlantedLinkInPlaceOfTheTempFileIsNotFollowed) {
  std::string dir = ScratchDir("selekcja-link");
  WriteFileBytes(dir + "/VELTRAX.DAT", Before);
  WriteFileBytes(dir + "/victim", "keep me\r\n");
  // The link carries the name of the temporary file. Writing through it would put the kept records
  // into "victim".
  ASSERT_EQ(symlink((dir + "/victim").c_str(), (dir + "/@#$.@#$").c_str()), 0);
  ToolRun run = RunTool("selekcja", dir, {"VELTRAX.DAT"}, Keys);
  EXPECT_EQ(run.ExitCode, 0) << run.Err;
  EXPECT_EQ(ReadFileBytes(dir + "/victim"), "keep me\r\n");
  EXPECT_EQ(ReadFileBytes(dir + "/VELTRAX.DAT"), Kept);
}

TEST(SelekcjaReliability, WaitsWhileAnotherProgramRewritesTheDirectory) {
  std::string dir = ScratchDir("selekcja-lock");
  WriteFileBytes(dir + "/VELTRAX.DAT", Before);
  // An flock belongs to the open file description. A copy inherited by the run would keep the lock
  // alive after close(held) below.
  int held = open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);  // not inherited by the run
  ASSERT_GE(held, 0);
  ASSERT_EQ(flock(held, LOCK_EX), 0);
  ToolProcess started = StartTool("selekcja", dir, {"VELTRAX.DAT"});
  // Nothing read, nothing shown while the lock is held.
  EXPECT_FALSE(ReadOutputToEnd(started, 300));
  EXPECT_EQ(started.Out, "");
  // Closing the one descriptor releases the lock, and the waiting run goes on.
  close(held);
  ToolRun run = FinishTool(started, Keys);
  EXPECT_EQ(run.ExitCode, 0) << run.Err;
  EXPECT_NE(run.Out.find("Ilość zapisów:     3"), std::string::npos);
  EXPECT_EQ(ReadFileBytes(dir + "/VELTRAX.DAT"), Kept);
}

// The argument "dane" is turned into DANE.DAT, which leads to dane.dat on disk. The data file
// keeps its own letter case, while a new backup takes the run's: DANE.bak.
struct BackupCase {
  const char* Name;
  std::vector<std::string> OldBackups;  // present before the run
  std::string Argument;
  std::string DataName;                 // on disk
  std::string Backup;                   // the one backup, "" for none
  bool AnyCase;                         // its letter case is whichever variant was found
};

class BackupNames : public ::testing::TestWithParam<BackupCase> {};

TEST_P(BackupNames, OneBackupPerDataFileWhateverTheCase) {
  const BackupCase& c = GetParam();
  std::string dir = ScratchDir("selekcja-bak");
  WriteFileBytes(dir + "/" + c.DataName, Before);
  // Other bytes than Before, so that the last check can tell a new backup from an old one left
  // lying.
  for (const std::string& b : c.OldBackups) WriteFileBytes(dir + "/" + b, "stara kopia\r\n");
  ToolRun run = RunTool("selekcja", dir, {c.Argument}, Keys);
  EXPECT_EQ(run.ExitCode, 0) << run.Err;
  EXPECT_EQ(ReadFileBytes(dir + "/" + c.DataName), Kept);
  std::vector<std::string> backups;
  // Whatever is not the data file counts as a backup here, so a leftover temporary file fails the
  // count too.
  for (const std::string& name : DirectoryNames(dir))
    if (name != c.DataName) backups.push_back(name);
  if (c.Backup.empty()) {
    EXPECT_TRUE(backups.empty());
    return;
  }
  // Must stop the test on failure, since backups[0] is read next.
  ASSERT_EQ(backups.size(), 1u);
  // With AnyCase both sides are upper-cased: veltrax.Bak and VELTRAX.bak both compare as
  // VELTRAX.BAK.
  EXPECT_EQ(c.AnyCase ? UpperAscii(backups[0]) : backups[0], c.AnyCase ? UpperAscii(c.Backup) : c.Backup);
  EXPECT_EQ(ReadFileBytes(dir + "/" + backups[0]), Before);
}

// An old VELTRAX.BAK hands its spelling on to the new backup; with no old one the ending is
// ".bak".
INSTANTIATE_TEST_SUITE_P(
    Names, BackupNames,
    ::testing::Values(
        BackupCase{"NewBackup", {}, "veltrax", "VELTRAX.DAT", "VELTRAX.bak", false},
        BackupCase{"OverSortujsBackup", {"VELTRAX.BAK"}, "veltrax", "VELTRAX.DAT", "VELTRAX.BAK", false},
        BackupCase{"OwnOldBackupReplaced", {"VELTRAX.bak"}, "VELTRAX.DAT", "VELTRAX.DAT", "VELTRAX.bak", false},
        BackupCase{"CaseVariantsBecomeOne", {"VELTRAX.BAK", "veltrax.Bak", "Veltrax.bak"}, "VELTRAX.DAT",
                   "VELTRAX.DAT", "VELTRAX.bak", true},
        BackupCase{"NameWithoutDot", {}, "dane.", "DANE.", "DANE.bak", false},
        BackupCase{"LowerCaseDataFile", {}, "dane", "dane.dat", "DANE.bak", false},
        // A data file that carries the backup name is rewritten in place, never lost.
        BackupCase{"DataFileIsTheBackupName", {}, "veltrax.bak", "veltrax.BAK", "", false}),
    CaseName());

TEST(SelekcjaReliability, ADataFileInAnotherDirectory) {
  std::string dir = ScratchDir("selekcja-dir");
  ASSERT_EQ(mkdir((dir + "/dane").c_str(), 0755), 0);
  WriteFileBytes(dir + "/dane/firma.dat", Before);
  ToolRun run = RunTool("selekcja", dir, {"dane\\firma"}, Keys);
  EXPECT_EQ(run.ExitCode, 0) << run.Err;
  EXPECT_EQ(DirectoryNames(dir), (std::vector<std::string>{"dane"}));  // the temporary file moved
  // "dane\firma" is looked up as FIRMA.DAT and found as firma.dat, hence the two spellings.
  // Capitals sort before small letters.
  EXPECT_EQ(DirectoryNames(dir + "/dane"), (std::vector<std::string>{"FIRMA.bak", "firma.dat"}));
  EXPECT_EQ(ReadFileBytes(dir + "/dane/firma.dat"), Kept);
}

TEST(SelekcjaReliability, AWritePastTheFileSizeLimitIsReported) {
  std::string big;
  // 500 records for the run to write back. By default a write past the limit raises SIGXFSZ, which
  // would kill the process before it could report anything.
  for (int i = 0; i < 100; ++i) big += Records({1, 2, 3, 4, 5});
  // Its input ends at once: the first record and all the rest are kept.
  ExpectWritePastFileSizeLimitReported("selekcja", big, {"DANE.DAT"});
}

}  // namespace
