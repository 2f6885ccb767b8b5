// The backup: its name, where it goes, and the names that cannot have one.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "sortuj/replace_data_file.h"
#include "tests/support/scratch_files.h"
#include "tests/support/tmux_session.h"
#include "tests/support/tool_process.h"

namespace {

using Names = std::vector<std::string>;  // sorted bytewise

// Two undamaged records of one kind in the wrong order: the run has only to swap them, and each
// name must take its own three further fields along.
const std::string Unsorted = Crlf({"@", "Zenon", "a", "b", "c", "@", "Adam", "d", "e", "f"});
const std::string Sorted = Crlf({"@", "Adam", "d", "e", "f", "@", "Zenon", "a", "b", "c"});

}  // namespace

// Calls BackupName alone, with no files. The first dot of the whole path counts, directories
// included: "C:\WORK.OLD\DANE.DAT" is cut after "WORK." and gives "C:\WORK.BAK".
TEST(SortujBackup, NameIsCutAtTheFirstDot) {
  struct Case {
    const char* Data;
    const char* Backup;
  } cases[] = {
      {"VELTRAX.DAT", "VELTRAX.BAK"}, {"DANE.TXT", "DANE.BAK"},         {"A.B.C", "A.BAK"},
      {"DANE.", "DANE.BAK"},          {"NAZWA", "NAZWABAK"},            {"..\\DANE.DAT", ".BAK"},
      {"KAT.X\\DANE.DAT", "KAT.BAK"}, {"C:\\WORK.OLD\\DANE.DAT", "C:\\WORK.BAK"}, {"", "BAK"},
  };
  for (const Case& c : cases) EXPECT_EQ(BackupName(c.Data), c.Backup) << c.Data;
}

TEST(SortujBackup, DaneTxtIsKeptAsTheOneDaneBak) {
  std::string dir = ScratchDir("sortuj-bak");
  WriteFileBytes(dir + "/dane.txt", Unsorted);
  // Two older backups whose names differ only in letter case. The run must leave a single DANE.BAK
  // holding the file as it was before sorting.
  WriteFileBytes(dir + "/dane.bak", "older\r\n");
  WriteFileBytes(dir + "/DANE.BAK", "oldest\r\n");
  ToolRun run = RunTool("sortuj", dir, {"dane.txt", "/s"});
  EXPECT_EQ(run.ExitCode, 0);
  EXPECT_EQ(ReadFileBytes(dir + "/dane.txt"), Sorted);
  EXPECT_EQ(ReadFileBytes(dir + "/DANE.BAK"), Unsorted);
  // The full listing also proves that the temporary file is gone and that the data file kept its
  // lower-case name.
  EXPECT_EQ(DirectoryNames(dir), (Names{"DANE.BAK", "dane.txt"}));
}

// "KAT.X\DANE.DAT" becomes "KAT.BAK", which has no directory part left, so the backup lands in the
// current directory and not beside the data file.
TEST(SortujBackup, ADotInTheDirectoryPartCutsTheBackupNameThere) {
  std::string dir = ScratchDir("sortuj-bakdir");
  ASSERT_EQ(mkdir((dir + "/kat.x").c_str(), 0755), 0);
  WriteFileBytes(dir + "/kat.x/dane.dat", Unsorted);
  ToolRun run = RunTool("sortuj", dir, {"kat.x\\dane.dat", "/s"});
  EXPECT_EQ(run.ExitCode, 0);
  EXPECT_EQ(ReadFileBytes(dir + "/kat.x/dane.dat"), Sorted);
  EXPECT_EQ(ReadFileBytes(dir + "/KAT.BAK"), Unsorted);
  EXPECT_EQ(DirectoryNames(dir), (Names{"KAT.BAK", "kat.x"}));
  EXPECT_EQ(DirectoryNames(dir + "/kat.x"), (Names{"dane.dat"}));

  // From a subdirectory, a data file in the parent gives the backup ".BAK" here.
  ASSERT_EQ(mkdir((dir + "/sub").c_str(), 0755), 0);
  WriteFileBytes(dir + "/dane.dat", Unsorted);
  run = RunTool("sortuj", dir + "/sub", {"..\\dane.dat", "/s"});
  EXPECT_EQ(run.ExitCode, 0);
  EXPECT_EQ(ReadFileBytes(dir + "/dane.dat"), Sorted);
  // The first dot of "..\DANE.DAT" is its first character, so only "." stays before "BAK".
  EXPECT_EQ(ReadFileBytes(dir + "/sub/.BAK"), Unsorted);
}

// The backup name KOPIA.BAK leads to the data file itself. The sorted content must win, and the
// listing shows that no second file appears under either letter case.
TEST(SortujBackup, AFileWithTheBackupsOwnNameIsRewrittenWithoutBackup) {
  std::string dir = ScratchDir("sortuj-bakself");
  WriteFileBytes(dir + "/kopia.bak", Unsorted);
  ToolRun run = RunTool("sortuj", dir, {"kopia.bak", "/s"});
  EXPECT_EQ(run.ExitCode, 0);
  EXPECT_EQ(ReadFileBytes(dir + "/kopia.bak"), Sorted);
  EXPECT_EQ(DirectoryNames(dir), (Names{"kopia.bak"}));
}

// Creating the temporary file under this name would destroy the input, so the run has to stop with
// run-time error 5 and leave every byte in place.
TEST(SortujBackup, ADataFileNamedLikeTheTemporaryFileIsLeftAlone) {
  std::string dir = ScratchDir("sortuj-baktemp");
  WriteFileBytes(dir + "/@#$.@#$", Unsorted);
  ToolRun run = RunTool("sortuj", dir, {"@#$.@#$", "/s"});
  EXPECT_EQ(run.ExitCode, 5);
  EXPECT_NE(run.Err.find("Runtime error 5"), std::string::npos);
  EXPECT_EQ(ReadFileBytes(dir + "/@#$.@#$"), Unsorted);
  EXPECT_EQ(DirectoryNames(dir), (Names{"@#$.@#$"}));
}
