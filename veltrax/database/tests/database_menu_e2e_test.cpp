// The database menu in a real terminal, with the real SELEKCJA drawing into its frame.
#include <gtest/gtest.h>
#include <unistd.h>

#include "tests/support/tmux_session.h"

namespace {

bool Installed(const std::string& program) { return access((BinDir() + "/" + program).c_str(), X_OK) == 0; }

std::string Party(char code, const std::string& name) {
  return std::string(1, code) + "\r\n" + name + "\r\na\r\nb\r\nn\r\n";
}

}  // namespace

TEST(DatabaseMenuE2E, SelekcjaDeletesARecordAndTheMenuComesBackWithTheNewCounts) {
  if (!Installed("veltrax") || !Installed("selekcja")) GTEST_SKIP() << "veltrax and selekcja are needed";
  const std::string dir = ScratchDir("database-e2e");
  WriteFileBytes(dir + "/VELTRAX.CFG", "010011111100\r\n0\r\n7\r\n22\r\n");
  WriteFileBytes(dir + "/DANE.DAT", Party('#', "Sprzedawca") + Party('@', "Nabywca 1") + Party('@', "Nabywca 2"));
  TmuxSession t(dir, BinDir() + "/veltrax DANE.DAT");
  ASSERT_TRUE(t.Started);
  ASSERT_TRUE(t.WaitFor("Koniec"));
  t.SendKeys({"Right", "Right", "Enter"});
  ASSERT_TRUE(t.WaitFor("Selekcja       3"));
  t.SendKeys({"Up", "Enter"});
  ASSERT_TRUE(t.WaitFor("1. Sprzedawca (#):"));
  // The bar and the menu stay in view around SELEKCJA's window.
  std::string screen = t.Capture();
  EXPECT_NE(screen.find("Baza danych"), std::string::npos);
  EXPECT_NE(screen.find("Nabywcy        2"), std::string::npos);
  t.SendKeys({"Enter"});
  ASSERT_TRUE(t.WaitFor("2. Nabywca (@):"));
  t.SendKeys({"DC"});
  ASSERT_TRUE(t.WaitFor("ostatni zapis"));
  t.SendKeys({"Enter"});
  ASSERT_TRUE(t.WaitFor("Selekcja       2"));
  screen = t.Capture();
  EXPECT_NE(screen.find("Nabywcy        1"), std::string::npos);
  EXPECT_NE(screen.find("Pliki  Konfiguracja"), std::string::npos);
  EXPECT_EQ(screen.find("Del - skasuj"), std::string::npos);  // the window is gone
  EXPECT_EQ(ReadFileBytes(dir + "/DANE.DAT"), Party('#', "Sprzedawca") + Party('@', "Nabywca 2"));
  t.SendKeys({"Escape", "Escape", "Escape"});
  EXPECT_EQ(t.WaitForExit(), 0);
}

// Under a file-size limit (ulimit -f) the record that would cross it fails as on a full
// disk: the write is taken back and the run ends with the run-time error, instead of the
// limit's signal ending the program with half a record at the end of the file.
TEST(DatabaseMenuE2E, ABuyerPastTheFileSizeLimitLeavesTheFileAsItWas) {
  if (!Installed("veltrax") || !Installed("sortuj")) GTEST_SKIP() << "veltrax and sortuj are needed";
  const std::string dir = ScratchDir("database-e2e");
  WriteFileBytes(dir + "/VELTRAX.CFG", "000011111100\r\n0\r\n7\r\n22\r\n");  // no title, no saver
  // Just under the limit of 1024 bytes, sorted already: the next record crosses it.
  std::string data = Party('#', "Sprzedawca");
  for (int n = 10; data.size() + Party('@', "Nabywca " + std::to_string(n)).size() <= 1020; ++n)
    data += Party('@', "Nabywca " + std::to_string(n));
  WriteFileBytes(dir + "/DANE.DAT", data);
  TmuxSession t(dir, "ulimit -f 1; " + BinDir() + "/veltrax DANE.DAT");
  ASSERT_TRUE(t.Started);
  ASSERT_TRUE(t.WaitFor("Koniec"));
  const std::string loaded = ReadFileBytes(dir + "/DANE.DAT");
  ASSERT_GT(loaded.size(), 990u);
  t.SendKeys({"Right", "Right", "Right", "Right", "Enter"});  // " Faktura "
  ASSERT_TRUE(t.WaitFor("Nabywca:"));
  t.SendKeys({"Down", "Enter"});
  ASSERT_TRUE(t.WaitFor("DOPISZ NABYWCĘ DO BAZY DANYCH"));
  t.SendKeys({"Down", "Enter"});
  t.SendText("Nowy\r\rul. Polna 1\r\rg\r\r5261020300\r");
  ASSERT_TRUE(t.WaitFor("5261020300"));
  t.SendKeys({"Home"});  // " - do bazy"
  EXPECT_EQ(t.WaitForExit(), 101);
  EXPECT_TRUE(t.WaitFor("Runtime error 101"));
  EXPECT_EQ(ReadFileBytes(dir + "/DANE.DAT"), loaded);
}
