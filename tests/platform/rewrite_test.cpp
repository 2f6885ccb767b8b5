/*
 * Runs the replace, lock and temporary-file calls on real scratch directories and checks what they
 * leave behind. Each test prepares a directory of its own, makes the call, then looks at contents,
 * rights, missing names or whether the lock can be taken. Two tests use names that differ only in
 * case, which are one file to DOS but separate files here.
 */
#include "platform/rewrite.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/textfile.h"
#include "tests/support/tmux_session.h"

TEST(Rewrite, ReplaceKeepsTheOldContentAsTheOneBackup) {
  std::string dir = ScratchDir("replace");
  WriteFileBytes(dir + "/DANE.DAT", "old\r\n");
  WriteFileBytes(dir + "/dane.bak", "older\r\n");  // the same backup to DOS
  WriteFileBytes(dir + "/DANE.BAK", "oldest\r\n");
  WriteFileBytes(dir + "/@#$.@#$", "new\r\n");
  chmod((dir + "/DANE.DAT").c_str(), 0640);
  std::string failed;
  ASSERT_EQ(ReplaceKeepingBackup(dir + "/@#$.@#$", dir + "/DANE.DAT", dir + "/DANE.BAK", failed), 0);
  EXPECT_EQ(ReadFileBytes(dir + "/DANE.DAT"), "new\r\n");
  EXPECT_EQ(ReadFileBytes(dir + "/DANE.BAK"), "old\r\n");
  struct stat st;
  ASSERT_EQ(stat((dir + "/DANE.DAT").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0640u);  // the user's access rights stay
  EXPECT_NE(stat((dir + "/dane.bak").c_str(), &st), 0);
  EXPECT_NE(stat((dir + "/@#$.@#$").c_str(), &st), 0);
}

TEST(Rewrite, ALockedDirectoryIsLockedForEveryone) {
  std::string dir = ScratchDir("lock");
  DirectoryLock first;
  ASSERT_EQ(LockForAppend(first, dir + "/X.DAT"), 0);
  // flock belongs to the open file description, so this second open of the directory competes with
  // the first lock even within one process.
  int fd = open(dir.c_str(), O_RDONLY | O_DIRECTORY);
  EXPECT_NE(flock(fd, LOCK_EX | LOCK_NB), 0);  // another holder can't take it
  Unlock(first);
  EXPECT_EQ(flock(fd, LOCK_EX | LOCK_NB), 0);
  close(fd);
}

TEST(Rewrite, ADataFileThatCarriesItsBackupNameIsReplacedNotErased) {
  std::string dir = ScratchDir("selfbackup");
  WriteFileBytes(dir + "/kopia.bak", "old\r\n");
  WriteFileBytes(dir + "/@#$.@#$", "new\r\n");
  std::string failed;
  // Data file and backup name differ only in case. Clearing old backups by a caseless match would
  // take kopia.bak itself, hence the check for the new bytes there.
  ASSERT_EQ(ReplaceKeepingBackup(dir + "/@#$.@#$", dir + "/kopia.bak", dir + "/KOPIA.BAK", failed), 0);
  EXPECT_EQ(ReadFileBytes(dir + "/kopia.bak"), "new\r\n");
  struct stat st;
  EXPECT_NE(stat((dir + "/KOPIA.BAK").c_str(), &st), 0);
}

TEST(Rewrite, TheTemporaryFileIsNeverTheDataFileItself) {
  std::string dir = ScratchDir("tempself");
  WriteFileBytes(dir + "/@#$.@#$", "data\r\n");
  TextWriter w;
  // Temporary and target are the same path, so the refusal has to come before the file is
  // truncated.
  EXPECT_EQ(CreateRewriteTemp(w, dir + "/@#$.@#$", dir + "/@#$.@#$"), 5);
  EXPECT_EQ(ReadFileBytes(dir + "/@#$.@#$"), "data\r\n");
  ASSERT_EQ(CreateRewriteTemp(w, dir + "/@#$.@#$", dir + "/DANE.DAT"), 0);  // a stale one goes
  EXPECT_EQ(CloseTextWriter(w), 0);
  EXPECT_EQ(ReadFileBytes(dir + "/@#$.@#$"), "");
}
