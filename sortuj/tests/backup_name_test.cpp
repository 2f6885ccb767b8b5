// The backup: its name, where it goes, and the names that cannot have one.
#include <dirent.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <set>

#include "sortuj/replace_data_file.h"
#include "sortuj/tests/tool_process.h"
#include "tests/support/tmux_session.h"

namespace {

const std::string Unsorted = DataFile({"@", "Zenon", "a", "b", "c", "@", "Adam", "d", "e", "f"});
const std::string Sorted = DataFile({"@", "Adam", "d", "e", "f", "@", "Zenon", "a", "b", "c"});

std::set<std::string> Entries(const std::string& dir) {
  std::set<std::string> names;
  DIR* d = opendir(dir.c_str());
  while (dirent* e = d ? readdir(d) : nullptr)
    if (std::string(e->d_name) != "." && std::string(e->d_name) != "..") names.insert(e->d_name);
  if (d) closedir(d);
  return names;
}

}  // namespace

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
  std::string dir = MakeTempDir("sortuj-bak");
  WriteFileBytes(dir + "/dane.txt", Unsorted);
  WriteFileBytes(dir + "/dane.bak", "older\r\n");
  WriteFileBytes(dir + "/DANE.BAK", "oldest\r\n");
  ToolRun run = RunSortuj(dir, {"dane.txt", "/s"});
  EXPECT_EQ(run.ExitCode, 0);
  EXPECT_EQ(ReadFileBytes(dir + "/dane.txt"), Sorted);
  EXPECT_EQ(ReadFileBytes(dir + "/DANE.BAK"), Unsorted);
  EXPECT_EQ(Entries(dir), (std::set<std::string>{"dane.txt", "DANE.BAK"}));
}

TEST(SortujBackup, ADotInTheDirectoryPartCutsTheBackupNameThere) {
  std::string dir = MakeTempDir("sortuj-bakdir");
  ASSERT_EQ(mkdir((dir + "/kat.x").c_str(), 0755), 0);
  WriteFileBytes(dir + "/kat.x/dane.dat", Unsorted);
  ToolRun run = RunSortuj(dir, {"kat.x\\dane.dat", "/s"});
  EXPECT_EQ(run.ExitCode, 0);
  EXPECT_EQ(ReadFileBytes(dir + "/kat.x/dane.dat"), Sorted);
  EXPECT_EQ(ReadFileBytes(dir + "/KAT.BAK"), Unsorted);
  EXPECT_EQ(Entries(dir), (std::set<std::string>{"kat.x", "KAT.BAK"}));
  EXPECT_EQ(Entries(dir + "/kat.x"), (std::set<std::string>{"dane.dat"}));

  // From a subdirectory, a data file in the parent gives the backup ".BAK" here.
  ASSERT_EQ(mkdir((dir + "/sub").c_str(), 0755), 0);
  WriteFileBytes(dir + "/dane.dat", Unsorted);
  run = RunSortuj(dir + "/sub", {"..\\dane.dat", "/s"});
  EXPECT_EQ(run.ExitCode, 0);
  EXPECT_EQ(ReadFileBytes(dir + "/dane.dat"), Sorted);
  EXPECT_EQ(ReadFileBytes(dir + "/sub/.BAK"), Unsorted);
}

TEST(SortujBackup, AFileWithTheBackupsOwnNameIsRewrittenWithoutBackup) {
  std::string dir = MakeTempDir("sortuj-bakself");
  WriteFileBytes(dir + "/kopia.bak", Unsorted);
  ToolRun run = RunSortuj(dir, {"kopia.bak", "/s"});
  EXPECT_EQ(run.ExitCode, 0);
  EXPECT_EQ(ReadFileBytes(dir + "/kopia.bak"), Sorted);
  EXPECT_EQ(Entries(dir), (std::set<std::string>{"kopia.bak"}));
}

TEST(SortujBackup, ADataFileNamedLikeTheTemporaryFileIsLeftAlone) {
  std::string dir = MakeTempDir("sortuj-baktemp");
  WriteFileBytes(dir + "/@#$.@#$", Unsorted);
  ToolRun run = RunSortuj(dir, {"@#$.@#$", "/s"});
  EXPECT_EQ(run.ExitCode, 5);
  EXPECT_NE(run.Err.find("Runtime error 5"), std::string::npos);
  EXPECT_EQ(ReadFileBytes(dir + "/@#$.@#$"), Unsorted);
  EXPECT_EQ(Entries(dir), (std::set<std::string>{"@#$.@#$"}));
}
