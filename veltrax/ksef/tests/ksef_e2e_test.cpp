// A VAT invoice typed and printed in a real terminal with KSeF's folder set: the
// structured invoice appears there and is valid.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "tests/support/scratch_files.h"
#include "tests/support/tmux_session.h"
#include "veltrax/ksef/tests/ksef_validation.h"

namespace {

// One record of the data file: a line with the code character, then one line per field, each ended
// by CR LF. Below, '#' starts a seller and '@' a buyer, with fields in the order name, address,
// account or terms, NIP.
std::string Record(char code, std::initializer_list<std::string> fields) {
  std::string out(1, code);
  out += "\r\n";
  for (const std::string& f : fields) out += f + "\r\n";
  return out;
}

}  // namespace

TEST(KsefE2E, APrintedVatInvoiceIsWrittenForKsef) {
  if (access((BinDir() + "/veltrax").c_str(), X_OK) != 0) GTEST_SKIP() << "veltrax is needed";
  // The clock is fixed because the issue date becomes part of the file name expected at the end.
  const std::string clock = FixedClockPrefix("2027-01-15 10:00:00");
  if (clock.empty()) GTEST_SKIP() << "libfaketime is needed";
  const std::string dir = ScratchDir("ksef-e2e");
  ASSERT_EQ(mkdir((dir + "/ksef").c_str(), 0755), 0);
  WriteFileBytes(dir + "/VELTRAX.CFG", "000011111100\r\n0\r\n7\r\n22\r\nSTAR LC-20\r\n");
  WriteFileBytes(dir + "/DANE.DAT",
                 Record('#', {"Alfa Sp. z o.o.", "ul. Polna 1, 26-600 Radom", "12 1020 1026 0000 1502 0123 4567",
                              "526-000-12-46"}) +
                     Record('@', {"Gamma S.A.", "Warszawa", "-", "123-456-32-18"}));
  // The settings are passed as environment variables in front of the command; the printout goes to
  // lpt1.prn, where it can be read back.
  TmuxSession t(dir, clock + " VELTRAX_LPT1=" + dir + "/lpt1.prn VELTRAX_KSEF=" + dir + "/ksef " + BinDir() +
                         "/veltrax DANE.DAT");
  ASSERT_TRUE(t.Started);
  // Keys are sent once the screen shows the text of the step before, so they don't reach a screen
  // that isn't open yet.
  ASSERT_TRUE(t.WaitFor("Koniec"));
  t.SendKeys({"Right", "Right", "Right", "Right", "Enter"});  // " Faktura "
  ASSERT_TRUE(t.WaitFor("WYCZYŚĆ DANE"));
  ASSERT_TRUE(t.WaitFor("Alfa Sp. z o.o"));  // the first seller is the default one

  t.SendKeys({"Down", "Enter"});  // the buyer by NIP
  ASSERT_TRUE(t.WaitFor("Z BAZY DANYCH NABYWCÓW - NIP"));
  t.SendKeys({"Enter"});
  // Typed without dashes, though the data file holds 123-456-32-18: the search has to match on the
  // digits.
  t.SendText("1234563218");
  t.SendKeys({"Enter"});
  ASSERT_TRUE(t.WaitFor("Gamma S.A."));
  t.SendText("g");  // paid in cash
  ASSERT_TRUE(t.WaitFor("gotówką"));
  t.SendKeys({"Escape"});

  for (int i = 0; i < 3; ++i) t.SendKeys({"Down"});  // from the sale date to the goods lines
  t.SendKeys({"Enter"});
  ASSERT_TRUE(t.WaitFor("Wart.+VAT"));
  t.SendKeys({"Enter"});
  // Name, code, quantity and price, each ended by Enter. The wait after it looks for "Papier" with
  // a capital, which the typed "papier" doesn't contain.
  t.SendText("papier\r21.12\r10\r12.20\r");
  t.SendKeys({"Enter"});
  ASSERT_TRUE(t.WaitFor("Papier"));
  t.SendKeys({"Escape"});
  ASSERT_TRUE(t.WaitFor("1 pozycja"));

  t.SendKeys({"Enter"});  // the number
  t.SendText("FV 1/2027\r");
  ASSERT_TRUE(t.WaitFor("FV 1/2027"));
  t.SendKeys({"Down", "Enter"});  // " DRUKUJ FAKTURĘ VAT"
  ASSERT_TRUE(t.WaitFor("przesłana do drukarki")) << t.Capture();
  t.SendKeys({"Enter"});

  // The space and the slash of "FV 1/2027" both become underscores in the name.
  const std::string file = dir + "/ksef/FA_2027-01-15_FV_1_2027.xml";
  bool written = false;
  // Looks for the file up to 100 times, 50 ms apart, about five seconds in all, since it need not
  // be there as soon as the key is sent.
  for (int i = 0; i < 100 && !written; ++i, usleep(50000)) written = FileExists(file);
  ASSERT_TRUE(written) << t.Capture();
  const std::string xml = ReadFileBytes(file);
  EXPECT_EQ(SchemaErrors(xml), "");
  EXPECT_NE(xml.find("<P_2>FV 1/2027</P_2>"), std::string::npos);
  EXPECT_NE(xml.find("<NIP>1234563218</NIP>"), std::string::npos);
  EXPECT_NE(xml.find("<FormaPlatnosci>1</FormaPlatnosci>"), std::string::npos);
  // The printout is checked as well: writing the XML must not take the place of printing.
  EXPECT_NE(ReadFileBytes(dir + "/lpt1.prn").find("FAKTURA VAT nr. FV 1/2027"), std::string::npos);
  t.SendKeys({"Escape", "Escape", "Escape"});
  EXPECT_EQ(t.WaitForExit(), 0);
}
