/*
 * Runs the configuration summary on queued keys and checks the cells it leaves on the screen. Run
 * gives -1 when the keys are used up and the summary still waits, and -2 when it has returned.
 * After a return, Selected and Open tell which menu item comes next and whether it is to be open.
 */
#include "veltrax/shell/config_summary.h"

#include "veltrax/kit/database_state.h"
#include "veltrax/shell/tests/submenu_fixture.h"

namespace {

struct ConfigSummaryTest : SubmenuTest {
  void SetUp() override {
    SubmenuTest::SetUp();
    OpenItem(2);
  }
};

}  // namespace

TEST_F(ConfigSummaryTest, SevenLinesWithTheValuesInYellow) {
  Database.DataFileName = "DANE.DAT";
  EXPECT_EQ(Run(ConfigSummary), -1);
  EXPECT_EQ(Text(4, 10, 1), "│");  // hanging from the bar
  EXPECT_EQ(Text(12, 10, 47), "└─────────────────────────────────────────────┘");
  const char* lines[] = {
      "  Plik konfiguracyjny:  VELTRAX.CFG          ", "  Plik danych:          DANE.DAT             ",
      "  Karta graficzna:      VGA                  ", "  Drukarka:             STAR LC-20           ",
      "  Polskie znaki:        MAZOVIA              ", "  Wygaszacz ekranu:     1 MINUTA             ",
      "  Wersja:               2.26                 ",
  };
  for (int i = 0; i < 7; ++i) EXPECT_EQ(Text(5 + i, 11, 45), lines[i]) << i;
  // Labels take 24 cells from column 11, so a value starts at 11 + 24 = 35, the column sampled
  // below.
  EXPECT_EQ(ScreenAttr(5, 13), 0x0A);  // labels light green
  EXPECT_EQ(ScreenAttr(5, 35), 0x0A);  // VELTRAX.CFG is part of its label
  EXPECT_EQ(ScreenAttr(6, 35), 0x0E);  // the data file's name yellow
  EXPECT_EQ(ScreenAttr(8, 35), 0x0E);  // the printer
  EXPECT_EQ(ScreenAttr(11, 35), 0x0E);  // the version
  EXPECT_TRUE(Open);
}

TEST_F(ConfigSummaryTest, NoFileNothingShownALongPrinterNameCutTo20AndTheSaverLineAlwaysTheSame) {
  Settings.PrinterName = "EPSON FX-1170 z bardzo długą nazwą"_mz;
  Settings.Options[ScreenSaver] = false;
  EXPECT_EQ(Run(ConfigSummary), -1);
  EXPECT_EQ(Text(6, 11, 45), "  Plik danych:                               ");
  EXPECT_EQ(Text(8, 11, 45), "  Drukarka:             EPSON FX-1170 z bard ");
  EXPECT_EQ(Text(10, 11, 45), "  Wygaszacz ekranu:     1 MINUTA             ");
}

TEST_F(ConfigSummaryTest, OnlyEscSpaceAndTheArrowsCloseIt) {
  // The letters M and K, the second bytes of the extended codes for Right and Left, act like the
  // arrows: from item 2 to 3 or 1, with the neighbour left open.
  const struct {
    std::string Keys;
    uint8_t To;
    bool OpenAfter;
  } cases[] = {
      {"\x1b", 2, false}, {" ", 2, false}, {Ext(Right), 3, true}, {Ext(Left), 1, true}, {"M", 3, true}, {"K", 1, true},
  };
  for (const auto& c : cases) {
    OpenItem(2);
    Backend.Keys("\r" + Ext(Up) + "x" + Ext(Down) + c.Keys);  // Enter and the others do nothing
    EXPECT_EQ(Run(ConfigSummary), -2) << c.Keys;
    EXPECT_EQ(Selected, c.To) << c.Keys;
    EXPECT_EQ(Open, c.OpenAfter) << c.Keys;
    EXPECT_EQ(Text(5, 13, 20), std::string(20, ' ')) << "the work area cleared";
  }
  OpenItem(2);
  Backend.Keys("\r\r");
  EXPECT_EQ(Run(ConfigSummary), -1);  // still waiting
  EXPECT_EQ(Text(5, 11, 13), "  Plik konfig");
}

TEST_F(ConfigSummaryTest, TheSaverEndsItWithTheMenuStillOpen) {
  // Static, so the hook can count without a capture; zeroed because a static keeps its value if
  // the test is repeated in one process.
  static int runs = 0;
  runs = 0;
  SetSaverHook([](const std::string&) {
    ++runs;
    WaitForKey(std::nullopt);
  });
  // Just over the minute after which the saver starts. The x ends the hook's wait but stays in the
  // buffer.
  Backend.Pause(61000);
  Backend.Keys("x");
  EXPECT_EQ(Run(ConfigSummary), -2);
  SetSaverHook(nullptr);
  EXPECT_EQ(runs, 1);
  EXPECT_TRUE(Open);
  EXPECT_EQ(ReadKey(), 'x');  // for the summary opened again
}
