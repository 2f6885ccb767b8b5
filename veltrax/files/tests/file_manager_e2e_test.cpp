// The file manager in a real terminal, used as a user would, with the real sorter.
#include <gtest/gtest.h>
#include <unistd.h>

#include "tests/support/tmux_session.h"

namespace {

// The execute bit is tested, not mere presence, in the directory the test binaries run from.
bool Installed(const std::string& program) { return access((BinDir() + "/" + program).c_str(), X_OK) == 0; }

// One record as five CR LF lines: the code character, the name and three short filler values.
std::string Party(char code, const std::string& name) {
  return std::string(1, code) + "\r\n" + name + "\r\na\r\nb\r\nn\r\n";
}

}  // namespace

TEST(FileManagerE2E, MakeADirectoryGoInCreateADataFileComeBackAndLoadOne) {
  if (!Installed("veltrax")) GTEST_SKIP() << "veltrax is needed";
  const std::string dir = ScratchDir("files-e2e");
  WriteFileBytes(dir + "/VELTRAX.CFG", "000011111100\r\n0\r\n7\r\n22\r\n");
  // The '$' record goes first on purpose, so that sorting has to change the file.
  WriteFileBytes(dir + "/DANE.DAT", Party('$', "Wierzyciel") + Party('#', "Sprzedawca"));
  TmuxSession t(dir, BinDir() + "/veltrax");
  ASSERT_TRUE(t.Started);
  ASSERT_TRUE(t.WaitFor("Koniec"));
  t.SendKeys({"Enter"});
  ASSERT_TRUE(t.WaitFor("Wgranie danych z pliku"));
  ASSERT_TRUE(t.WaitFor("√ .."));

  t.SendKeys({"F7"});
  ASSERT_TRUE(t.WaitFor("Podaj nazwę katalogu:"));
  t.SendText("firmy");
  t.SendKeys({"Enter"});
  // Four blanks before the name mean the row has no check mark: the highlight is still on "..",
  // and one Down reaches the new directory.
  ASSERT_TRUE(t.WaitFor("│    firmy "));
  t.SendKeys({"Down", "Enter"});
  ASSERT_TRUE(t.WaitFor("\\firmy "));
  // The parent's data file must be gone from the list once inside.
  EXPECT_EQ(t.Capture().find("DANE.DAT"), std::string::npos);

  t.SendKeys({"F6"});
  ASSERT_TRUE(t.WaitFor("Podaj nazwę pliku:"));
  t.SendText("nowa");
  t.SendKeys({"Enter"});
  // The typed name comes back in capitals with ".DAT" added, and size 0 stands in column 20.
  ASSERT_TRUE(t.WaitFor("NOWA.DAT       0"));
  EXPECT_EQ(ReadFileBytes(dir + "/firmy/NOWA.DAT"), "");

  t.SendKeys({"Enter"});  // on ".."
  ASSERT_TRUE(t.WaitFor("DANE.DAT"));
  // The order is "..", "firmy", "DANE.DAT", so two moves reach the file.
  t.SendKeys({"Down", "Down"});
  ASSERT_TRUE(t.WaitFor("√ DANE.DAT"));
  t.SendKeys({"Enter"});
  // Loaded: the bar alone, and the database menu counts the file's records.
  t.SendKeys({"Right", "Right", "Enter"});
  ASSERT_TRUE(t.WaitFor("Sprzedawcy     1"));
  const std::string screen = t.Capture();
  EXPECT_NE(screen.find("Wierzyciele    1"), std::string::npos);
  // The key box must be cleared away after a load.
  EXPECT_EQ(screen.find("Wgranie danych"), std::string::npos);
  // The sorter put the seller first.
  if (Installed("sortuj")) {
    EXPECT_EQ(ReadFileBytes(dir + "/DANE.DAT"), Party('#', "Sprzedawca") + Party('$', "Wierzyciel"));
  }
  // Each wait above has settled the screen, so the closing keys can go together; the program must
  // then end with status 0.
  t.SendKeys({"Escape", "Escape", "Escape"});
  EXPECT_EQ(t.WaitForExit(), 0);
}
