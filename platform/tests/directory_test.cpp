// Drive letters and the file manager's directory services.
#include "platform/directory.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <map>
#include <string>

#include "platform/dos.h"
#include "platform/drives.h"
#include "tests/support/tmux_session.h"

TEST(Drives, APathLiesOnTheLongestMappedDirectoryThatHoldsIt) {
  // The slash at the end makes no difference: /srv/dane itself still becomes the root of D:.
  setenv("VELTRAX_DRIVE_D", "/srv/dane/", 1);
  setenv("VELTRAX_DRIVE_E", "/srv/dane/firma", 1);
  setenv("VELTRAX_DRIVE_F", "/", 1);  // C: under another name: C: keeps it
  EXPECT_EQ(HostToDosPath("/srv/dane"), "D:\\");
  EXPECT_EQ(HostToDosPath("/srv/dane/2024/x.dat"), "D:\\2024\\x.dat");
  // Both D: and E: hold this path; E: wins because /srv/dane/firma is the longer directory.
  EXPECT_EQ(HostToDosPath("/srv/dane/firma/x"), "E:\\x");
  EXPECT_EQ(HostToDosPath("/srv/danex"), "C:\\srv\\danex");  // a longer name is no subdirectory
  EXPECT_EQ(HostToDosPath("/"), "C:\\");
  EXPECT_EQ(DosToHostPath("D:\\2024").value(), "/srv/dane/2024");
  // The environment belongs to the whole process, so the variables are removed before other tests
  // run. The next call must already see the change, so a mapping can't be kept from an earlier
  // call.
  unsetenv("VELTRAX_DRIVE_D");
  unsetenv("VELTRAX_DRIVE_E");
  unsetenv("VELTRAX_DRIVE_F");
  EXPECT_EQ(HostToDosPath("/srv/dane/2024"), "C:\\srv\\dane\\2024");
}

TEST(Directory, ListsDirectoriesAndWantedRegularFilesAsTheirTargets) {
  const std::string dir = ScratchDir("directory");
  ASSERT_EQ(mkdir((dir + "/sub").c_str(), 0755), 0);
  WriteFileBytes(dir + "/a.dat", "abc");
  WriteFileBytes(dir + "/ro.dat", "");
  chmod((dir + "/ro.dat").c_str(), 0444);
  WriteFileBytes(dir + "/skip.txt", "");
  ASSERT_EQ(symlink("a.dat", (dir + "/l.dat").c_str()), 0);
  ASSERT_EQ(symlink("sub", (dir + "/lsub").c_str()), 0);
  // Matches the filter but has no target, so it must be missing from the list.
  ASSERT_EQ(symlink("none", (dir + "/gone.dat").c_str()), 0);
  // Its name matches too, but a pipe is not a regular file.
  ASSERT_EQ(mkfifo((dir + "/fifo.dat").c_str(), 0644), 0);
  char old[4096];
  ASSERT_TRUE(getcwd(old, sizeof old));
  // ReadCurrentDirectory takes no path, so the test has to move into the directory. The check
  // between the two chdir calls is an EXPECT, which doesn't leave the test, so the way back is
  // taken even when it fails.
  ASSERT_EQ(chdir(dir.c_str()), 0);
  std::vector<DirectoryEntry> entries;
  EXPECT_EQ(ReadCurrentDirectory(entries, [](std::string_view n) { return n.ends_with(".dat"); }), 0);
  ASSERT_EQ(chdir(old), 0);
  std::map<std::string, DirectoryEntry> byName;
  for (const DirectoryEntry& e : entries) byName[e.Name] = e;
  // sub and lsub don't end in .dat: the filter decides only about files.
  ASSERT_EQ(byName.size(), 6u);  // .. sub lsub a.dat ro.dat l.dat
  EXPECT_TRUE(byName[".."].IsDirectory);
  EXPECT_TRUE(byName["lsub"].IsDirectory);
  EXPECT_EQ(byName["a.dat"].Size, 3u);
  EXPECT_FALSE(byName["a.dat"].ReadOnly);
  EXPECT_TRUE(byName["ro.dat"].ReadOnly);  // no write bit: read-only for root too
  // The size of a.dat, not of the link, whose own text is 5 characters long.
  EXPECT_EQ(byName["l.dat"].Size, 3u);
}

TEST(Directory, ANewFileNeverGoesThroughANameThatIsTaken) {
  const std::string dir = ScratchDir("directory");
  WriteFileBytes(dir + "/Stary.dat", "dane");
  // A link planted under the new name, pointing where a file would be made.
  ASSERT_EQ(symlink((dir + "/cel").c_str(), (dir + "/NOWY.DAT").c_str()), 0);
  EXPECT_EQ(CreateEmptyFile(dir + "/STARY.DAT"), DosFileExists);  // the same name on DOS
  EXPECT_EQ(CreateEmptyFile(dir + "/NOWY.DAT"), DosFileExists);
  // Opening the link with O_CREAT alone would have made this file; its absence shows that the link
  // wasn't followed.
  EXPECT_FALSE(FileExists(dir + "/cel"));
  EXPECT_EQ(ReadFileBytes(dir + "/Stary.dat"), "dane");
  EXPECT_EQ(CreateEmptyFile(dir + "/INNY.DAT"), 0);
  EXPECT_EQ(ReadFileBytes(dir + "/INNY.DAT"), "");
  EXPECT_EQ(CreateEmptyFile(dir + "/brak/X.DAT"), DosPathNotFound);
  // A name taken in another letter case is refused here too, but as access denied, not as an
  // existing file.
  EXPECT_EQ(MakeDirectory(dir + "/stary.DAT"), DosAccessDenied);
  EXPECT_EQ(MakeDirectory(dir + "/Q:\\X"), DosPathNotFound);
}
