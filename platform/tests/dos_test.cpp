/*
 * Checks the DOS layer over host files: drive paths, names found in another letter case, child
 * programs and error numbers. The file tests build a scratch directory with known names and
 * compare the exact spelling that comes back.
 */
#include "platform/dos.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/child.h"
#include "tests/support/tmux_session.h"

TEST(Dos, PathsMapDriveCOntoTheRoot) {
  EXPECT_EQ(HostToDosPath("/"), "C:\\");
  EXPECT_EQ(HostToDosPath("/work/dane"), "C:\\work\\dane");
  EXPECT_EQ(DosToHostPath("C:\\work\\dane").value(), "/work/dane");
  EXPECT_EQ(DosToHostPath("c:\\").value(), "/");
  EXPECT_EQ(DosToHostPath("dane\\VELTRAX.DAT").value(), "dane/VELTRAX.DAT");
  // Clears what the surrounding environment may have set, so that A: starts out unmapped.
  unsetenv("VELTRAX_DRIVE_A");
  EXPECT_FALSE(DosToHostPath("A:\\X.DAT").has_value());  // a drive that isn't there
  setenv("VELTRAX_DRIVE_A", "/media/usb", 1);
  EXPECT_EQ(DosToHostPath("A:\\X.DAT").value(), "/media/usb/X.DAT");
  unsetenv("VELTRAX_DRIVE_A");
}

TEST(Dos, NamesAreFoundWhateverTheirAsciiCase) {
  std::string dir = ScratchDir("dos");
  ASSERT_EQ(mkdir((dir + "/Dane").c_str(), 0755), 0);
  WriteFileBytes(dir + "/Dane/veltrax.dat", "x");
  EXPECT_EQ(FindExisting(dir + "/DANE/VELTRAX.DAT").value(), dir + "/Dane/veltrax.dat");
  EXPECT_EQ(FindExisting(dir + "/Dane/veltrax.dat").value(), dir + "/Dane/veltrax.dat");
  EXPECT_FALSE(FindExisting(dir + "/DANE/INNY.DAT").has_value());
  // DANE is found as Dane, while the missing file keeps the spelling it was asked for.
  EXPECT_EQ(HostPathForWrite(dir + "/DANE/VELTRAX.BAK"), dir + "/Dane/VELTRAX.BAK");
  // An existing file keeps its own spelling, so a write doesn't make a second file that differs
  // only in case.
  EXPECT_EQ(HostPathForWrite(dir + "/DANE/Veltrax.Dat"), dir + "/Dane/veltrax.dat");
  EXPECT_TRUE(RegularFileExists(dir + "/dane/VELTRAX.DAT"));
  EXPECT_FALSE(RegularFileExists(dir + "/dane"));
}

TEST(Dos, ChildProgramsRunWithoutAShell) {
  std::string dir = ScratchDir("child");
  // Prints each argument in its own brackets and exits with 3, so the output shows where one
  // argument ends and the next begins.
  WriteFileBytes(dir + "/echoargs", "#!/bin/sh\nfor a in \"$@\"; do echo \"[$a]\"; done\nexit 3\n");
  chmod((dir + "/echoargs").c_str(), 0755);
  auto found = FindProgram("echoargs", {dir + "/nowhere", dir});
  ASSERT_TRUE(found.has_value());
  // A shell would split the first argument at its blanks and semicolon; here it must arrive as
  // one.
  ChildRun run = RunChildProgram(*found, {"a b; rm -rf x", "/s"}, ChildScreen::Captured);
  EXPECT_TRUE(run.Started);
  EXPECT_EQ(run.ExitCode, 3);
  EXPECT_EQ(run.Output, "[a b; rm -rf x]\n[/s]\n");
  ChildRun missing = RunChildProgram(dir + "/nothing", {}, ChildScreen::Captured);
  EXPECT_FALSE(missing.Started);
  EXPECT_EQ(missing.DosError, DosFileNotFound);
  EXPECT_FALSE(FindProgram("nothing", {dir}).has_value());
}

TEST(Dos, ErrnoBecomesTheDosNumber) {
  EXPECT_EQ(DosErrorFromErrno(ENOENT), 2);
  EXPECT_EQ(DosErrorFromErrno(EACCES), 5);
  EXPECT_EQ(DosErrorFromErrno(ENOSPC), 101);
  EXPECT_EQ(DosErrorFromErrno(EROFS), 150);
}
