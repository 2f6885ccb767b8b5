// A transfer order filled from the data file and printed, in a real terminal.
#include <gtest/gtest.h>
#include <unistd.h>

#include "platform/pdf/tests/poppler.h"
#include "platform/pdf/tests/printout_streams.h"
#include "tests/support/tmux_session.h"

namespace {

bool Installed(const std::string& program) { return access((BinDir() + "/" + program).c_str(), X_OK) == 0; }

std::string Golden() { return ReadFileBytes(std::string(TRANSFER_GOLDEN_DIR) + "/transfer_star.prn"); }

// The order of the golden printout typed in from the data file and printed with LPT1 set
// so, in a fresh directory.
void PrintOrder(const std::string& dir, const std::string& lpt1, const std::string& clock) {
  // No title screen, the saver on, printing to WYDRUK too; a STAR printer.
  WriteFileBytes(dir + "/VELTRAX.CFG", "011011111100\r\n0\r\n7\r\n22\r\nSTAR LC-20\r\n");
  // Mazovia bytes: ł 0x92, ą 0x86, ó 0xA2, Ł 0x9C.
  WriteFileBytes(dir + "/DANE.DAT",
                 "#\r\nHurtownia Jasiek, Sp. z o.o.\r\nul. D\x92uga 5, m. 3, 00-950 Warszawa\r\n"
                 "PKO BP 12 1020 1026 0000 1234 5678 9012\r\n526-000-00-00\r\n"
                 "$\r\nZak\x92" "ad Us\x92ug Elektrycznych W\x86sowski i Synowie, Krak\xA2w\r\n"
                 "Rynek 1, 31-042 Krak\xA2w, skr. 7, pok. 12\r\n-\r\n-\r\n");
  TmuxSession t(dir, "VELTRAX_LPT1=" + lpt1 + " " + clock + BinDir() + "/veltrax DANE.DAT");
  ASSERT_TRUE(t.Started);
  ASSERT_TRUE(t.WaitFor("Koniec"));
  t.SendKeys({"Left", "Left", "Enter"});
  ASSERT_TRUE(t.WaitFor("DRUKUJ PRZELEW BANKOWY"));
  ASSERT_TRUE(t.WaitFor("24.12.2001 (Po)"));

  // A party from its list: the sub-form, Insert, the first entry, back to the form.
  auto takeFromList = [&](const std::string& form, const std::string& entry, const std::string& taken,
                          const std::string& shown) {
    t.SendKeys({"Enter"});
    ASSERT_TRUE(t.WaitFor(form));
    t.SendKeys({"IC"});
    ASSERT_TRUE(t.WaitFor("│  " + entry));
    t.SendKeys({"Enter"});
    ASSERT_TRUE(t.WaitFor(taken));
    t.SendKeys({"Escape"});
    ASSERT_TRUE(t.WaitFor(shown));
  };
  takeFromList("Z BAZY DANYCH SPRZEDAWCÓW", "Hurtownia Jasiek, Sp. z o.o.",
               "Adres:     ul. Długa 5, m. 3, 00-950 Warszawa", "Nazwa dłużnika:          Hurtownia Jasie");
  takeFromList("Z BAZY DANYCH WIERZYCIELI", "Zakład Usług", "R.bank:    -",
               "Nazwa wierzyciela:       Zakład Usług El");

  t.SendKeys({"Enter"});  // the date as it is
  ASSERT_TRUE(t.WaitFor("Data przelewu:"));
  t.SendKeys({"Enter"});
  t.SendKeys({"Enter"});
  t.SendText("Faktura VAT nr 12/2001");
  t.SendKeys({"Enter"});
  ASSERT_TRUE(t.WaitFor("Tytuł przelewu:          Faktura VAT nr 12/"));
  t.SendKeys({"Enter"});
  t.SendText("1234,5");  // a comma is refused and the sum asked again
  t.SendKeys({"Enter"});
  t.SendText("1234.5");
  t.SendKeys({"Enter"});
  ASSERT_TRUE(t.WaitFor("Kwota:                   1234.50"));

  t.SendKeys({"Enter"});
  ASSERT_TRUE(t.WaitFor("Przelew bankowy został przesłany do drukarki."));
  t.SendKeys({"Enter"});
  ASSERT_TRUE(t.WaitFor("WYCZYŚĆ DANE"));
  t.SendKeys({"Escape", "Escape", "Escape"});
  EXPECT_EQ(t.WaitForExit(), 0);
}

struct TransferE2E : ::testing::Test {
  std::string Clock;
  void SetUp() override {
    if (!Installed("veltrax")) GTEST_SKIP() << "veltrax is needed";
    Clock = FixedClockPrefix("2001-12-24 10:00:00");
    ASSERT_FALSE(Clock.empty()) << "libfaketime is needed (make deps)";
  }
};

}  // namespace

TEST_F(TransferE2E, AnOrderFromTheDataFileGoesToTheLptAndToWydrukAlike) {
  const std::string dir = ScratchDir("transfer-e2e");
  PrintOrder(dir, dir + "/lpt1.out", Clock);
  if (HasFatalFailure()) return;
  EXPECT_EQ(ReadFileBytes(dir + "/lpt1.out"), Golden());
  EXPECT_EQ(ReadFileBytes(dir + "/WYDRUK"), Golden());
}

TEST_F(TransferE2E, WithLpt1AsAPdfFileTheOrderComesOutAsItsTwoPages) {
  const std::string dir = ScratchDir("transfer-e2e");
  const std::string pdf = dir + "/przelew.pdf";
  PrintOrder(dir, "pdf:" + pdf, Clock);
  if (HasFatalFailure()) return;
  EXPECT_EQ(PdfPageCount(pdf), 2);
  EXPECT_EQ(SqueezeBlanks(PdfTextPages(pdf)), SqueezeBlanks(PrintedPages(Golden(), StarModel)));
  EXPECT_EQ(ReadFileBytes(dir + "/WYDRUK"), Golden());
}
