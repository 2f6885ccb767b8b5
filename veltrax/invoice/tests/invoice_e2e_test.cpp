// A whole invoice typed in a real terminal, on a fixed date, with the program itself.
#include <gtest/gtest.h>
#include <unistd.h>

#include "tests/support/tmux_session.h"

namespace {

bool Installed(const std::string& program) { return access((BinDir() + "/" + program).c_str(), X_OK) == 0; }

std::string Record(char code, std::initializer_list<std::string> fields) {
  std::string out(1, code);
  out += "\r\n";
  for (const std::string& f : fields) out += f + "\r\n";
  return out;
}

// The screen's line that holds the text, from it on.
std::string LineFrom(const std::string& screen, const std::string& text) {
  const std::size_t at = screen.find(text);
  if (at == std::string::npos) return {};
  return screen.substr(at, screen.find('\n', at) - at);
}

// The value that the screen shows behind a label (after the blanks that pad it).
std::string ValueAfter(const std::string& screen, const std::string& label) {
  std::string line = LineFrom(screen, label);
  if (line.empty()) return {};
  line.erase(0, label.size());
  line.erase(0, line.find_first_not_of(' '));
  return line;
}

// Polls until the screen shows the value behind the label.
bool WaitForValue(const TmuxSession& t, const std::string& label, const std::string& value) {
  if (!t.WaitFor(value)) return false;
  for (int i = 0; i < 100; ++i) {
    if (ValueAfter(t.Capture(), label).rfind(value, 0) == 0) return true;
    usleep(50000);
  }
  return false;
}

}  // namespace

TEST(InvoiceE2E, AWholeInvoiceFromTheKeyboardAndTheDataFile) {
  if (!Installed("veltrax")) GTEST_SKIP() << "veltrax is needed";
  if (access(FAKETIME_LIBRARY, R_OK) != 0) GTEST_SKIP() << "libfaketime is needed";
  const std::string dir = ScratchDir("invoice-e2e");
  WriteFileBytes(dir + "/VELTRAX.CFG", "000011111100\r\n0\r\n7\r\n22\r\n");  // no title, no saver
  // Mazovia bytes: "\x86" is ą, "\xA2" ó, "\xA6" ź, "\x9E" ś.
  WriteFileBytes(dir + "/DANE.DAT",
                 Record('#', {"Alfa Sp. z o.o.", "Radom", "PKO 1", "796-000-00-01"}) +
                     Record('#', {"Beta Handel", "Kielce", "PKO 2", "657-000-00-02"}) +
                     Record('@', {"Gamma S.A.", "Warszawa", "-", "5261020300"}) +
                     Record('@', {"Delta", "Lublin", "-", "712-000-00-04"}) +
                     Record('&', {"Gw\xA2\xA6" "d\xA6", "25.73", "22"}) +
                     Record('&', {"Kalendarz \x9E" "cienny", "22.22", "7"}));
  TmuxSession t(dir, std::string("LD_PRELOAD=") + FAKETIME_LIBRARY +
                         " FAKETIME='@2001-12-24 10:00:00' FAKETIME_DONT_FAKE_MONOTONIC=1 " + BinDir() +
                         "/veltrax DANE.DAT");
  ASSERT_TRUE(t.Started);
  ASSERT_TRUE(t.WaitFor("Koniec"));
  t.SendKeys({"Right", "Right", "Right", "Right", "Enter"});
  ASSERT_TRUE(t.WaitFor("WYCZYŚĆ DANE"));
  EXPECT_TRUE(WaitForValue(t, "Data sprzedaży:", "24.12.2001 (Po)"));  // the date from the clock

  // The seller from the list: the second one.
  t.SendKeys({"Enter"});
  ASSERT_TRUE(t.WaitFor("Z BAZY DANYCH SPRZEDAWCÓW"));
  t.SendKeys({"Up", "Enter"});
  ASSERT_TRUE(t.WaitFor("Beta Handel"));
  t.SendKeys({"Down", "Enter"});
  ASSERT_TRUE(t.WaitFor("Kielce"));
  t.SendKeys({"Escape"});
  ASSERT_TRUE(WaitForValue(t, "Sprzedawca:", "Beta Handel"));

  // The buyer by NIP, typed with dashes; the payment by transfer within 30 days.
  t.SendKeys({"Enter"});
  ASSERT_TRUE(t.WaitFor("Z BAZY DANYCH NABYWCÓW - NIP"));
  t.SendKeys({"Enter"});
  t.SendText("526-102-03-00");
  t.SendKeys({"Enter"});
  ASSERT_TRUE(t.WaitFor("Gamma S.A."));
  t.SendText("p");
  ASSERT_TRUE(t.WaitFor("termin zapłaty 7.1.2002"));
  for (int i = 0; i < 16; ++i) t.SendKeys({"Up"});
  ASSERT_TRUE(t.WaitFor("30  dni, termin zapłaty 23.1.2002"));
  t.SendKeys({"Enter"});
  ASSERT_TRUE(t.WaitFor("przelewem bankowym w ciągu 30 dni, termin zapłaty 23.1.02"));
  t.SendKeys({"Escape"});
  ASSERT_TRUE(WaitForValue(t, "Nabywca:", "Gamma S.A."));

  // The place, with a letter the code page lacks: refused, the rest kept.
  t.SendKeys({"Down", "Enter"});
  t.SendText("łódź€");
  t.SendKeys({"Enter"});
  ASSERT_TRUE(WaitForValue(t, "Miejscowość:", "łódź")) << t.Capture();  // only a to z get a capital
  EXPECT_EQ(ValueAfter(t.Capture(), "Miejscowość:").substr(0, 8), "łódź ");

  // One line typed, one from the goods list.
  t.SendKeys({"Down", "Enter"});
  ASSERT_TRUE(t.WaitFor("Wart.+VAT"));
  t.SendKeys({"Enter"});
  t.SendText("młotek\r25.73\r2\r12.20\r");
  t.SendKeys({"Enter"});
  ASSERT_TRUE(t.WaitFor("Młotek"));
  t.SendKeys({"IC"});
  ASSERT_TRUE(t.WaitFor("Kalendarz ścienny"));
  t.SendKeys({"Down", "Enter"});
  ASSERT_TRUE(t.WaitFor("Podaj cenę brutto"));
  t.SendText("1.00\r");
  ASSERT_TRUE(t.WaitFor("Podaj ilość"));
  t.SendText("12\r");
  ASSERT_TRUE(t.WaitFor("11.94"));
  t.SendKeys({"Escape"});

  ASSERT_TRUE(t.WaitFor("2 pozycje"));
  const std::string screen = t.Capture();
  EXPECT_EQ(ValueAfter(screen, "Wartość towaru bez podatku:").substr(0, 5), "31.16") << screen;
  EXPECT_EQ(ValueAfter(screen, "Kwota podatku").substr(0, 4), "5.18");
  EXPECT_EQ(ValueAfter(screen, "Wartość z podatkiem:").substr(0, 5), "36.34");
  t.SendKeys({"Escape", "Escape", "Escape"});
  EXPECT_EQ(t.WaitForExit(), 0);
}
