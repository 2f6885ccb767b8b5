/*
 * Tests the printer strings, the print target and the message boxes on the headless display. LPT1
 * is led by an environment variable to a device or FIFO that fails in a known way, while WYDRUK is
 * a real file in the scratch directory. Run tells how a step ended: -2 means the procedure
 * returned, -1 that it was still waiting for a key, with the box left on the screen.
 */
#include "veltrax/kit/printer_kit.h"

#include "platform/codepage.h"
#include "platform/console.h"
#include "tests/support/print_targets.h"
#include "veltrax/kit/tests/kit_fixture.h"

namespace {

struct PrinterKitTest : ShellTest {
  std::optional<ScopedEnv> NoServer, Lpt1;
  // Copied when the fixture is built, before a test shortens a timeout; TearDown puts it back
  // because the record is shared by the whole process.
  PrinterTimeoutsRecord SavedTimeouts = PrinterTimeouts;
  void SetUp() override {
    ShellTest::SetUp();
    EnterTextMode();
    // Leads CUPS to a socket path in the fresh directory, so that no test reaches a real print
    // server. It comes after the base SetUp, which sets Dir.
    NoServer.emplace("CUPS_SERVER", Dir + "/no-server.sock");
  }
  void TearDown() override {
    PrinterTimeouts = SavedTimeouts;
    ShellTest::TearDown();
  }
  void LeadLpt1To(const std::string& where) { Lpt1.emplace("VELTRAX_LPT1", where); }

  static std::string Text(int row, int column, int length) { return MazoviaToUtf8(ScreenText(row, column, length)); }
  // Row 11, column 11 is the first cell inside a box whose corner is at 10, 10.
  static std::string BoxText(int length) { return MazoviaToUtf8(ScreenText(11, 11, length)); }
  static constexpr const char* PrintError = "  Bląd w druku. Sprawdż czy drukarka jest przygotowana.";
};

}  // namespace

TEST_F(PrinterKitTest, EachModelHasItsControlStrings) {
  const PrinterControls star{"", "\x1b\x68\x31", "\x1b\x68\x30", "\x1b\x2d\x31", "\x1b\x2d\x30", "\x1b\x0f", "\x12",
                             "", "\x0c", "\x0c"};
  const PrinterControls epson{"\x1b\x57\x31", "\x1b\x50\x12", "\x1b\x4d\x0f", "\x1b\x2d\x31",
                              "\x1b\x2d\x30", "\x1b\x57\x30\x1b\x0f", "\x1b\x57\x31\x12\x1b\x4d\x0f",
                              "     ", "\x1b\x57\x30\x0c", "\x0c"};
  const PrinterControls none{};
  // The last four names are near misses: the match is exact, so another case or a trailing blank
  // selects nothing.
  const struct {
    const char* Name;
    const PrinterControls& Expected;
  } cases[] = {{"STAR LC-15", star},   {"STAR LC-20", star}, {"EPSON LX-300", epson}, {"EPSON FX-1170", epson},
               {"", none},             {"STAR LC-10", none}, {"star lc-20", none},    {"EPSON LX-300 ", none}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    const PrinterControls got = SelectPrinterControls(c.Name);
    // The struct has no comparison of its own, so its ten strings are compared as a tuple.
    const auto slots = [](const PrinterControls& p) {
      return std::tuple{p.PrintStart, p.TitleOn, p.BodyOn, p.UnderlineOn, p.UnderlineOff,
                        p.CondensedOn, p.CondensedOff, p.LeftMargin, p.PageEnd, p.FormFeed};
    };
    EXPECT_EQ(slots(got), slots(c.Expected));
  }
}

TEST_F(PrinterKitTest, APrinterNotReadyAfterTheTitleGetsTheErrorBoxOnce) {
  // On Linux this device refuses every write with a disk-full error.
  LeadLpt1To("/dev/full");
  PrintTarget target;
  // Starts as the opposite of the expected result, so a call that never happens cannot pass.
  bool ready = true;
  EXPECT_EQ(Run([&] {
              OpenPrintTarget(target, "LPT1");
              PrintLine(target, "POLECENIE PRZELEWU               [A]");
              ready = CheckPrinterReady(target);
            }),
            -1);  // waiting for the key
  EXPECT_EQ(BoxText(55), PrintError);
  EXPECT_EQ(ScreenAttr(11, 11), 0x4F);  // white on red
  EXPECT_EQ(ScreenAttr(10, 10), 0x4C);  // light red frame
  EXPECT_EQ(Text(10, 68, 1), "┐");

  // The second run has a key for the box, so the procedure goes on past the failed ready test.
  Backend.Keys("x");
  EXPECT_EQ(Run([&] {
              OpenPrintTarget(target, "LPT1");
              PrintLine(target, "POLECENIE PRZELEWU               [A]");
              ready = CheckPrinterReady(target);
              // The printout stops; what a caller still writes goes nowhere and ends quietly.
              PrintLine(target, "more");
              // True here, since the ready test has already taken the error and abandoned the
              // stream: the user gets one box, not two.
              EXPECT_TRUE(ClosePrintTarget(target));
            }),
            -2);
  EXPECT_FALSE(ready);
  EXPECT_TRUE(Backend.Script.empty());
  EXPECT_EQ(BoxText(55), std::string(55, ' '));  // the work area cleared after the key
}

TEST_F(PrinterKitTest, AFailureAfterTheTitleLineIsReportedAtTheEndNotConfirmed) {
  // Shortened so that the stalled write gives up quickly.
  PrinterTimeouts.StallMs = 100;
  StalledFifo fifo;
  ASSERT_TRUE(MakeStalledFifo(fifo, Dir + "/printer", 200));
  LeadLpt1To(fifo.Path);
  PrintTarget target;
  bool ready = false, closed = true;
  Backend.Keys("x");
  EXPECT_EQ(Run([&] {
              OpenPrintTarget(target, "LPT1");
              PrintLine(target, "RACHUNEK nr. 1");
              ready = CheckPrinterReady(target);
              // The short title line gets through, so the ready test passes; these 5000 bytes do
              // not, and only the close can report it.
              PrintLine(target, std::string(5000, '-'));
              closed = ClosePrintTarget(target);
            }),
            -2);
  EXPECT_TRUE(ready);
  EXPECT_FALSE(closed);
  EXPECT_TRUE(Backend.Script.empty());  // the error box took the key
  CloseStalledFifo(fifo);
}

TEST_F(PrinterKitTest, WydrukIsAFileInTheCurrentDirectoryReplacedByEachPrintout) {
  // Longer than the new printout, so old bytes would remain at the end if the file were not
  // emptied first.
  PutFile("WYDRUK", std::string(3000, 'o'));
  PrintTarget target;
  OpenPrintTarget(target, "WYDRUK");
  PrintLine(target, "FAKTURA VAT nr. 2");
  EXPECT_TRUE(CheckPrinterReady(target));
  PrintText(target, "\x0c");
  EXPECT_TRUE(ClosePrintTarget(target));
  EXPECT_EQ(File("WYDRUK"), "FAKTURA VAT nr. 2\r\n\x0c");
}

TEST_F(PrinterKitTest, TheConfirmationBoxIsGreenAndWaitsForAKey) {
  const std::string text("  Przelew bankowy został przesłany do drukarki. "_mz);
  // No key is scripted, so -1 proves that the box waits.
  EXPECT_EQ(Run([&] { ShowPrintedMessage(text, 60); }), -1);
  // The text is in Mazovia, one byte per character, so its size is also its width on the screen.
  EXPECT_EQ(BoxText(static_cast<int>(text.size())), MazoviaToUtf8(text));
  EXPECT_EQ(ScreenAttr(11, 11), 0x2F);  // white on green
  EXPECT_EQ(ScreenAttr(10, 10), 0x2A);  // light green frame
  EXPECT_EQ(Text(12, 60, 1), "┘");
  Backend.Keys("x");
  EXPECT_EQ(Run([&] { ShowPrintedMessage(text, 60); }), -2);
  EXPECT_TRUE(Backend.Script.empty());
}

TEST_F(PrinterKitTest, ACellIsPaddedToItsWidthAndALongerTextKeptWhole) {
  EXPECT_EQ(PadRight("abc", 6), "abc   ");
  // A text that fills its cell exactly gets no blank, so nothing separates it from the next
  // column.
  EXPECT_EQ(PadRight("abcdef", 6), "abcdef");
  EXPECT_EQ(PadRight("abcdefgh", 6), "abcdefgh");
  EXPECT_EQ(PadRight("", 2), "  ");
}
