/*
 * Checks how a data file is replaced by way of a temporary file beside it, and how a directory is
 * locked for an append. A rewrite begins on the data file, writes the new text to the temporary
 * file and finishes it, then replaces the data file with or without a backup; it can also be
 * abandoned. The tests compare contents, access rights and leftover names in scratch directories,
 * with links and names that differ only in case among them.
 */
#include "platform/rewrite.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/headless.h"
#include "platform/textfile.h"
#include "tests/support/case_table.h"
#include "tests/support/file_tree.h"
#include "tests/support/tmux_session.h"

namespace {

// A rewrite of the data file to the new content, ended by the given replacement.
template <class Replace>
void Rewrite(const std::string& data, std::string_view content, Replace replace) {
  // The replacement comes last, once the temporary file holds the whole new content.
  DataRewrite r;
  BeginRewrite(r, data);
  WriteText(r.Temp, content);
  FinishRewriteTemp(r);
  replace(r);
}

struct BackupNameCase {
  const char* Name;
  const char* Data;
  const char* Extension;
  const char* Backup;
};

class BackupNames : public ::testing::TestWithParam<BackupNameCase> {};

// The first dot of the whole path counts, directories included: C:\WORK.OLD\DANE.DAT gives
// C:\WORK.bak. The dot is kept, not added, so NAZWA without one becomes NAZWABAK.
TEST_P(BackupNames, AreCutAtTheFirstDot) {
  EXPECT_EQ(BackupName(GetParam().Data, GetParam().Extension), GetParam().Backup);
}

INSTANTIATE_TEST_SUITE_P(
    Names, BackupNames,
    ::testing::Values(BackupNameCase{"Plain", "VELTRAX.DAT", "BAK", "VELTRAX.BAK"},
                      BackupNameCase{"AnyExtension", "DANE.TXT", "BAK", "DANE.BAK"},
                      BackupNameCase{"SmallLetters", "VELTRAX.DAT", "bak", "VELTRAX.bak"},
                      BackupNameCase{"TheFirstOfSeveralDots", "A.B.C", "BAK", "A.BAK"},
                      BackupNameCase{"AnEmptyExtension", "DANE.", "BAK", "DANE.BAK"},
                      BackupNameCase{"NoDot", "NAZWA", "BAK", "NAZWABAK"},
                      BackupNameCase{"TheParentDirectory", "..\\DANE.DAT", "BAK", ".BAK"},
                      BackupNameCase{"ADotInADirectory", "C:\\WORK.OLD\\DANE.DAT", "bak", "C:\\WORK.bak"},
                      BackupNameCase{"NoName", "", "BAK", "BAK"}),
    CaseName());

}  // namespace

TEST(Rewrite, ReplaceKeepsTheOldContentAsTheOneBackup) {
  std::string dir = ScratchDir("replace");
  WriteFileBytes(dir + "/DANE.DAT", "old\r\n");
  WriteFileBytes(dir + "/dane.bak", "older\r\n");  // the same backup to DOS
  WriteFileBytes(dir + "/DANE.BAK", "oldest\r\n");
  chmod((dir + "/DANE.DAT").c_str(), 0640);
  Rewrite(dir + "/DANE.DAT", "new\r\n", [&](DataRewrite& r) { ReplaceKeepingBackup(r, dir + "/DANE.BAK"); });
  EXPECT_EQ(ReadFileBytes(dir + "/DANE.DAT"), "new\r\n");
  EXPECT_EQ(ReadFileBytes(dir + "/DANE.BAK"), "old\r\n");
  struct stat st;
  ASSERT_EQ(stat((dir + "/DANE.DAT").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0640u);  // the user's access rights stay
  // Removed as well: with both spellings left, a search that ignores case could find the older
  // backup.
  EXPECT_NE(stat((dir + "/dane.bak").c_str(), &st), 0);
  EXPECT_NE(stat((dir + "/@#$.@#$").c_str(), &st), 0);
}

// To DOS kopia.bak and KOPIA.BAK are one name. Clearing away the old backup, as the test before
// expects, would here remove the data file itself, so only the new content stays and no backup
// appears.
TEST(Rewrite, ADataFileThatCarriesItsBackupNameIsReplacedNotErased) {
  std::string dir = ScratchDir("selfbackup");
  WriteFileBytes(dir + "/kopia.bak", "old\r\n");
  Rewrite(dir + "/kopia.bak", "new\r\n", [&](DataRewrite& r) { ReplaceKeepingBackup(r, dir + "/KOPIA.BAK"); });
  EXPECT_EQ(ReadFileBytes(dir + "/kopia.bak"), "new\r\n");
  struct stat st;
  EXPECT_NE(stat((dir + "/KOPIA.BAK").c_str(), &st), 0);
}

TEST(Rewrite, TheTemporaryFileIsBesideTheFileALinkLeadsTo) {
  const std::string dir = ScratchDir("besidelink");
  MakeTree({dir, {}}, {DirectoryEntry("real"), FileEntry("real/DANE.DAT", "old\r\n"), LinkEntry("DANE.DAT", "real/DANE.DAT")});
  DataRewrite r;
  BeginRewrite(r, dir + "/DANE.DAT");
  // The link is resolved first: a rename over the link would replace it and leave real/DANE.DAT
  // with the old text. A rename also works only within one file system.
  EXPECT_EQ(r.DataHostPath, dir + "/real/DANE.DAT");
  EXPECT_EQ(r.TempHostPath, dir + "/real/@#$.@#$");
  WriteText(r.Temp, "new\r\n");
  FinishRewriteTemp(r);
  ReplaceWithoutBackup(r);
  EXPECT_EQ(ReadTree({dir, {}}), (FileTree{LinkEntry("DANE.DAT", "real/DANE.DAT"), DirectoryEntry("real"),
                                          FileEntry("real/DANE.DAT", "new\r\n")}));
}

TEST(Rewrite, TheTemporaryFileIsNeverTheDataFileItself) {
  HeadlessBackend screen;  // the run-time error report ends the test's "program" only
  std::string dir = ScratchDir("tempself");
  WriteFileBytes(dir + "/@#$.@#$", "data\r\n");
  DataRewrite r;
  try {
    // The data file has the very name the temporary file would get. Creating that file would
    // destroy the data, so the call must end in an exception before it touches anything.
    BeginRewrite(r, dir + "/@#$.@#$");
    ADD_FAILURE() << "the data file itself was taken for the temporary file";
  } catch (const ProgramEnded& end) {
    // The same DOS number that EACCES maps to.
    EXPECT_EQ(end.Code, 5);
  }
  EXPECT_EQ(ReadFileBytes(dir + "/@#$.@#$"), "data\r\n");
}

TEST(Rewrite, AStaleTemporaryFileIsReplacedNeverFollowed) {
  std::string dir = ScratchDir("tempstale");
  WriteFileBytes(dir + "/DANE.DAT", "old\r\n");
  WriteFileBytes(dir + "/victim", "keep\r\n");
  // Opening this name for writing in the ordinary way would follow the link and empty victim.
  ASSERT_EQ(symlink("victim", (dir + "/@#$.@#$").c_str()), 0);
  DataRewrite r;
  BeginRewrite(r, dir + "/DANE.DAT");
  AbandonRewrite(r);
  EXPECT_EQ(ReadFileBytes(dir + "/victim"), "keep\r\n");
  struct stat st;
  // lstat looks at the name itself, where stat would look at what a link leads to.
  EXPECT_NE(lstat((dir + "/@#$.@#$").c_str(), &st), 0);
}

// A relative link counts from its own directory: FIRST.DAT leads to a/NEXT.DAT, whose target
// REAL.DAT then means a/REAL.DAT.
TEST(FileTheNameLeadsTo, FollowsEveryLinkFromWhereItStands) {
  const std::string dir = ScratchDir("leadsto");
  MakeTree({dir, {}}, {DirectoryEntry("a"), FileEntry("a/REAL.DAT", "x"), LinkEntry("a/NEXT.DAT", "REAL.DAT"),
                       LinkEntry("FIRST.DAT", "a/NEXT.DAT"), LinkEntry("ABS.DAT", dir + "/a/REAL.DAT")});
  EXPECT_EQ(FileTheNameLeadsTo(dir + "/a/REAL.DAT"), dir + "/a/REAL.DAT");
  EXPECT_EQ(FileTheNameLeadsTo(dir + "/FIRST.DAT"), dir + "/a/REAL.DAT");
  EXPECT_EQ(FileTheNameLeadsTo(dir + "/ABS.DAT"), dir + "/a/REAL.DAT");
  ASSERT_EQ(chdir(dir.c_str()), 0);
  // A relative name gives a relative answer.
  EXPECT_EQ(FileTheNameLeadsTo("FIRST.DAT"), "a/REAL.DAT");
}

TEST(DirectoryLock, ALockedDirectoryIsLockedForEveryone) {
  std::string dir = ScratchDir("lock");
  DirectoryLock first;
  // X.DAT need not exist: the lock is on its directory.
  ASSERT_EQ(LockForAppend(first, dir + "/X.DAT"), 0);
  // flock belongs to an open file, not to a process, so a second open of the directory in this
  // same process competes as another program would.
  int fd = open(dir.c_str(), O_RDONLY | O_DIRECTORY);
  EXPECT_NE(flock(fd, LOCK_EX | LOCK_NB), 0);  // another holder can't take it
  Unlock(first);
  EXPECT_EQ(flock(fd, LOCK_EX | LOCK_NB), 0);
  close(fd);
}

TEST(DirectoryLock, AnAppendThroughALinkLocksTheDirectoryOfItsFile) {
  // A tool that rewrites the file by its own name takes that directory's lock.
  const std::string dir = ScratchDir("locklink");
  MakeTree({dir, {}}, {DirectoryEntry("other"), FileEntry("other/DANE.DAT", "x\r\n"), LinkEntry("DANE.DAT", "other/DANE.DAT")});
  DirectoryLock append;
  ASSERT_EQ(LockForAppend(append, dir + "/DANE.DAT"), 0);
  // The lock is expected on the directory the link leads to, not on the one that holds the link.
  int fd = open((dir + "/other").c_str(), O_RDONLY | O_DIRECTORY);
  EXPECT_NE(flock(fd, LOCK_EX | LOCK_NB), 0);
  Unlock(append);
  close(fd);
}
