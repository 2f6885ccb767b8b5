/*
 * Checks how the configuration file is created, read, refused and written, comparing the bytes on
 * disk and the text shown to the user. Reads go through a wrapper that turns the end of the
 * program into a number, so a refused file can be tested like any other result. Writes are checked
 * from the normal exit and the options screen, and also in a child process that is made to fail at
 * one chosen step. The shared Settings record is reset to its defaults before each read or write
 * that a test makes, except where a test deliberately carries on with it.
 */
#include "veltrax/kit/settings.h"

#include <sys/stat.h>

#include "platform/child.h"
#include "platform/codepage.h"
#include "platform/dos.h"
#include "tests/support/scratch_files.h"
#include "veltrax/kit/exit_program.h"
#include "veltrax/kit/program_state.h"
#include "veltrax/kit/tests/kit_fixture.h"

namespace {

struct SettingsTest : ShellTest {
  // Gives -2 when ReadConfig came back by itself and the program's exit code when it ended inside
  // the call. The defaults are set first, so that nothing from an earlier read shows through.
  int Read() {
    SetDefaultSettings();
    return Run([] {
      Settings.ConfigFileName = "veltrax.cfg";
      ReadConfig(Settings, false);
    });
  }
};

const std::string Damaged = "Uszkodzony plik konfiguracyjny. Skasuj VELTRAX.CFG i ponownie uruchom program.\n";

}  // namespace

TEST_F(SettingsTest, AMissingFileIsCreatedWithTheDefaultsAfterAKey) {
  // Queued beforehand, since creating the file ends in a prompt that waits for ENTER.
  Backend.Keys("\r");
  EXPECT_EQ(Read(), -2);  // returned normally
  EXPECT_EQ(File("VELTRAX.CFG"), DefaultConfig);
  EXPECT_EQ(Backend.LineOutput, std::string("Brak pliku konfiguracyjnego.\n") +
                                    "Tworzę zbiór VELTRAX.CFG z domyślną konfiguracją.\n\nNaciśnij ENTER ...\n"_mz.data());
  EXPECT_EQ(Settings.PrinterName, "STAR LC-20");
  // The second start reads it silently.
  Backend.LineOutput.clear();
  EXPECT_EQ(Read(), -2);
  EXPECT_EQ(Backend.LineOutput, "");
}

TEST_F(SettingsTest, DamagedFilesEndTheProgramWithTheirMessage) {
  const std::string printerLines =
      std::string("Plik konfiguracyjny powinien zawierać nazwę drukarki:\n"_mz) +
      "STAR LC-15, STAR LC-20, EPSON FX-1170, EPSON LX-300\n" +
      std::string("lub pustą linię oznaczającą wybór drukarki domyślnej.\n"_mz);
  // The first line must be exactly twelve characters: one blank too many or one digit too few is
  // refused. A rate must be a plain number, so "7%" fails, and a printer's name must match in case
  // too.
  struct Case {
    std::string Bytes;
    std::string Message;
  } cases[] = {
      {"110011111100 \r\n0\r\n7\r\n22\r\n", Damaged},  // 13 characters
      {"11001111110\r\n0\r\n7\r\n22\r\n", Damaged},
      {"110011111100\r\n0\r\n7%\r\n22\r\n", Damaged},
      {"110011111100\r\n0\r\n7\r\n", Damaged},          // a rate line missing
      {"", Damaged},
      {"110011111100\r\n0\r\n7\r\n22\r\nepson lx-300\r\n", printerLines},
  };
  for (const Case& c : cases) {
    PutFile("VELTRAX.CFG", c.Bytes);
    Backend.LineOutput.clear();
    EXPECT_EQ(Read(), 1) << c.Bytes;
    EXPECT_EQ(Backend.LineOutput, c.Message) << c.Bytes;
    EXPECT_EQ(File("VELTRAX.CFG"), c.Bytes) << "nothing written";
  }
}

TEST_F(SettingsTest, ValuesAreTakenAsTheRunTimeConvertsThem) {
  // The empty fifth line stands for the default printer, which is why STAR LC-20 is expected
  // below.
  PutFile("veltrax.cfg", "11001111110x\r\n300\r\n7\r\n22\r\n\r\n");
  EXPECT_EQ(Read(), -2);
  EXPECT_TRUE(Settings.Options[QuickSortTool]);  // any character but 0 is on
  EXPECT_FALSE(Settings.Options[AutoLoadData]);
  EXPECT_EQ(Settings.VatRates[1], 44);  // 300 modulo 256
  EXPECT_EQ(Settings.PrinterName, "STAR LC-20");
  PutFile("veltrax.cfg", "000000000000\r\n0\r\n5\r\n23\r\nEPSON FX-1170\r\n");
  EXPECT_EQ(Read(), -2);
  EXPECT_EQ(Settings.PrinterName, "EPSON FX-1170");
  EXPECT_EQ(Settings.VatRates[3], 23);
}

TEST_F(SettingsTest, WriteConfigWritesTheWholeRecord) {
  SetDefaultSettings();
  // PrintToFile is the third character of the first line, so the default 110011111100 becomes
  // 111011111100.
  Settings.Options[PrintToFile] = true;
  Settings.ConfigFileName = "veltrax.cfg";
  Settings.PrinterName = "EPSON LX-300";
  WriteConfig(Settings);
  EXPECT_EQ(File("VELTRAX.CFG"), "111011111100\r\n0\r\n7\r\n22\r\nEPSON LX-300\r\n");
}

TEST_F(SettingsTest, TheSettingsAreSavedWhereStartUpReadThemWhateverTheCurrentDirectory) {
  SetDefaultSettings();
  Shell.StartDir = HostToDosPath(Dir);
  ASSERT_EQ(mkdir((Dir + "/FIRMA").c_str(), 0755), 0);
  ASSERT_EQ(ChangeDir(Shell.StartDir + "\\FIRMA"), 0);  // where the file manager went
  Settings.Options[PrintToFile] = true;
  EXPECT_EQ(Run([] { ExitProgram(); }), 0);
  EXPECT_EQ(File("VELTRAX.CFG"), "111011111100\r\n0\r\n7\r\n22\r\nSTAR LC-20\r\n");
  EXPECT_FALSE(FileExists(Dir + "/FIRMA/VELTRAX.CFG"));

  // Entered again, so that the second half doesn't depend on which directory the exit left
  // current.
  ASSERT_EQ(ChangeDir(Shell.StartDir + "\\FIRMA"), 0);
  // Switched back, so the expected bytes differ from those the exit wrote and an unwritten file
  // can't pass.
  Settings.Options[PrintToFile] = false;
  SaveConfig();  // the options screen's save line
  EXPECT_EQ(File("VELTRAX.CFG"), "110011111100\r\n0\r\n7\r\n22\r\nSTAR LC-20\r\n");
  EXPECT_FALSE(FileExists(Dir + "/FIRMA/VELTRAX.CFG"));
  EXPECT_EQ(GetCurrentDir(), Shell.StartDir + "\\FIRMA");  // the current directory stays
}

TEST_F(SettingsTest, AFailedOrKilledWriteKeepsTheOldFile) {
  const std::string helper = BinDir() + "/veltrax_kit_write_config_helper";
  // Differs from the new contents in every line, so a file mixed from old and new would match
  // neither.
  const std::string before = "000000000000\r\n5\r\n8\r\n23\r\nEPSON FX-1170\r\n";
  const std::string after = "111011111100\r\n0\r\n7\r\n22\r\nSTAR LC-20\r\n";
  struct Case {
    const char* Fault;
    int Exit;
    bool Written;
  } cases[] = {
      {"", 0, true},
      {"open:1", 162, false},            // the new file can't be made
      {"write:1", 101, false},           // the disk is full
      {"write:1:kill", 128 + 9, false},  // killed while it is written
      {"fsync:1", 162, false},           // the disk can't confirm it
      {"rename:1", 162, false},          // the new file can't take the name
  };
  for (const Case& c : cases) {
    PutFile("VELTRAX.CFG", before);
    // The fault is set for a child process: a kill then ends only the child, and each case starts
    // with a fresh reading of the variable.
    setenv("VELTRAX_FAULT", c.Fault, 1);
    ChildRun run = RunChildProgram(helper, {Dir}, ChildScreen::Captured);
    // Removed at once, before a failed assertion could leave it set for later tests.
    unsetenv("VELTRAX_FAULT");
    ASSERT_TRUE(run.Started);
    EXPECT_EQ(run.ExitCode, c.Exit) << c.Fault;
    EXPECT_EQ(File("VELTRAX.CFG"), c.Written ? after : before) << c.Fault;
    // Nothing is left beside it, but after a kill, which the next write clears away.
    if (c.Exit != 128 + 9) {
      EXPECT_EQ(DirectoryNames(Dir), std::vector<std::string>{"VELTRAX.CFG"}) << c.Fault;
    }
  }
}
