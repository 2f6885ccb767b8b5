/*
 * Feeds queued keys to the VAT rate editor on the headless screen, then checks the box, its
 * colours, the stored rates and the menu state. Run gives -1 when the keys are used up while the
 * editor still waits, and -2 when the editor has returned, so the result tells whether a key
 * closed it.
 */
#include "veltrax/shell/vat_rate_editor.h"

#include "veltrax/shell/tests/submenu_fixture.h"

namespace {

struct VatRateEditorTest : SubmenuTest {
  void SetUp() override {
    SubmenuTest::SetUp();
    OpenItem(4);
  }
  // The 44 cells between the frame's sides, which stand in columns 23 and 68.
  static std::string Row() { return Text(21, 24, 44); }
  // The cells of row 21 shown black on light green.
  static std::string HighlightedText() {
    std::string out;
    for (int column = 24; column <= 67; ++column)
      if (ScreenAttr(21, column) == 0xA0) out += ScreenText(21, column, 1);
    return out;
  }
};

}  // namespace

TEST_F(VatRateEditorTest, TheRatesInTheirBoxTheFirstHighlighted) {
  EXPECT_EQ(Run(VatRateEditor), -1);
  EXPECT_EQ(Text(20, 23, 1), "┌");
  EXPECT_EQ(Text(22, 68, 1), "┘");
  EXPECT_EQ(Row(), "  Stawki podatku VAT:   0   7   22          ");
  EXPECT_EQ(ScreenAttr(21, 26), 0x0E);  // the label yellow
  // The label fills 23 cells from column 24, so the first rate with its blanks takes columns 47 to
  // 49.
  EXPECT_EQ(ScreenAttr(21, 47), 0xA0);  // " 0 " highlighted
  EXPECT_EQ(ScreenAttr(21, 49), 0xA0);
  EXPECT_EQ(ScreenAttr(21, 50), 0x0E);  // the blank between, yellow on black
  EXPECT_EQ(ScreenAttr(21, 51), 0x0A);  // " 7 " light green
}

TEST_F(VatRateEditorTest, EveryKeyOfItsTable) {
  const struct {
    const char* What;
    uint8_t Rates[3];
    // A plain "P" or "H" works as Down or Up, being the same codes as those keys' scan codes.
    std::string Keys;
    uint8_t After[3];
    bool OpenAfter;
    std::string Shown, Highlighted;
  } cases[] = {
      {"up raises the current rate", {0, 7, 22}, Ext(Up) + Ext(Up), {2, 7, 22}, false, "   2   7   22  ", " 2 "},
      {"99 stays 99", {99, 7, 22}, Ext(Up), {99, 7, 22}, false, "   99   7   22  ", " 99 "},
      {"0 stays 0", {0, 7, 22}, Ext(Down), {0, 7, 22}, false, "   0   7   22  ", " 0 "},
      {"down lowers it", {5, 7, 22}, "P", {4, 7, 22}, false, "   4   7   22  ", " 4 "},
      {"right moves to the next rate", {0, 7, 22}, Ext(Right) + Ext(Up), {0, 8, 22}, true, "   0   8   22  ", " 8 "},
      {"right on the third is the first", {0, 7, 22}, Ext(Right) + Ext(Right) + Ext(Right) + "H", {1, 7, 22}, true,
       "   1   7   22  ", " 1 "},
      {"left on the first is the third", {0, 7, 22}, Ext(Left) + Ext(Down), {0, 7, 21}, true, "   0   7   21  ", " 21 "},
      {"other keys do nothing", {0, 7, 22}, "x" + Ext(71), {0, 7, 22}, false, "   0   7   22  ", " 0 "},
      {"a rate above 99 from the file is only lowered", {150, 7, 22}, Ext(Up) + Ext(Down), {149, 7, 22}, false,
       "   149   7   22  ", " 149 "},
  };
  for (const auto& c : cases) {
    // OpenItem restores the default settings and opens the menu, so it has to come before the
    // case's own rates and the closed menu are set.
    OpenItem(4);
    for (int k = 0; k < 3; ++k) Settings.VatRates[k + 1] = c.Rates[k];
    Open = false;  // as the options screen may have it: the arrows to a neighbour rate set it
    Backend.Keys(c.Keys);
    EXPECT_EQ(Run(VatRateEditor), -1) << c.What;
    for (int k = 0; k < 3; ++k) EXPECT_EQ(Settings.VatRates[k + 1], c.After[k]) << c.What << " " << k;
    EXPECT_EQ(Settings.VatRates[0], 100) << "the exempt mark is never touched";
    EXPECT_EQ(Open, c.OpenAfter) << c.What;
    // Column 45 is two cells before the first rate, hence the three blanks that start each
    // expected text.
    EXPECT_EQ(Text(21, 45, static_cast<int>(c.Shown.size())), c.Shown) << c.What;
    EXPECT_EQ(HighlightedText(), c.Highlighted) << c.What;
  }
}

TEST_F(VatRateEditorTest, EnterEscAndSpaceCloseItWithTheMenuClosedToo) {
  for (const std::string& key : {std::string("\r"), std::string("\x1b"), std::string(" ")}) {
    OpenItem(4);
    // Right goes to the second rate and Up makes its default 7 an 8, which must outlast each
    // closing key, Esc included.
    Backend.Keys(Ext(Right) + Ext(Up) + key);
    EXPECT_EQ(Run(VatRateEditor), -2);
    EXPECT_EQ(Settings.VatRates[2], 8) << "no cancel";
    EXPECT_FALSE(Open);
    EXPECT_EQ(Selected, 4);
    EXPECT_EQ(Text(21, 24, 44), std::string(44, ' ')) << "the work area cleared";
  }
  // Opened again it starts on the first rate.
  OpenItem(4);
  Backend.Keys(Ext(Up));
  EXPECT_EQ(Run(VatRateEditor), -1);
  EXPECT_EQ(Settings.VatRates[1], 1);
}

TEST_F(VatRateEditorTest, ItWaitsWithoutTheSaver) {
  // Static, so that the hook can count without capturing anything; the reset below covers a
  // repeated run in one process.
  static int runs = 0;
  runs = 0;
  SetSaverHook([](const std::string&) { ++runs; });
  Backend.Pause(120000);
  Backend.Keys("\r");
  EXPECT_EQ(Run(VatRateEditor), -2);
  // The hook is global to the program, so it is taken off before later tests run.
  SetSaverHook(nullptr);
  EXPECT_EQ(runs, 0);
}
