// The selection on the headless display: colours of the line output, the keys as DOS
// delivers them, the framed window of "/w" and the text cursor.
#include <gtest/gtest.h>

#include "platform/codepage.h"
#include "platform/console.h"
#include "tests/support/case_table.h"
#include "selekcja/tests/sample_records.h"
#include "selekcja/tests/selekcja_fixture.h"
#include "tests/support/tmux_session.h"

namespace {

using Ext = HeadlessBackend;

constexpr uint8_t LightGrey = 0x07, LightGreen = 0x0A, LightRed = 0x0C, Yellow = 0x0E, White = 0x0F;

TEST_F(SelekcjaFixture, LineOutputColoursHeadingsFieldsAndKeyHelp) {
  WriteFileBytes(PathOf("X.DAT"), Records({1, 3}));
  Backend.Keys("\r");
  Backend.Keys(Ext::Ext(83));
  ASSERT_EQ(Run({"X.DAT"}), 0);
  EXPECT_EQ(Backend.AttrOf(". Sprzedawca ("_mz), Yellow);
  EXPECT_EQ(Backend.AttrOf("):"_mz), Yellow);
  EXPECT_EQ(Backend.AttrOf("  Nazwa: "_mz), LightGreen);
  EXPECT_EQ(Backend.AttrOf("Sprzedawca Sp. z o.o."_mz), LightGreen);
  EXPECT_EQ(Backend.AttrOf("  Stawk: "_mz), LightGreen);
  EXPECT_EQ(Backend.AttrOf("Del"_mz), White);
  // The help line begins with two blanks in white.
  for (std::size_t i = 1; i < Backend.Pieces.size(); ++i)
    if (Backend.Pieces[i].Text == "Del") {
      EXPECT_EQ(Backend.Pieces[i - 1].Text, "  ");
      EXPECT_EQ(Backend.Pieces[i - 1].Attr, White);
    }
  EXPECT_EQ(Backend.AttrOf(" - skasuj rekord, "_mz), LightGrey);
  EXPECT_EQ(Backend.AttrOf("Enter, Space"_mz), White);
  EXPECT_EQ(Backend.AttrOf(" - dalej, "_mz), LightGrey);
  EXPECT_EQ(Backend.AttrOf("Esc"_mz), White);
  EXPECT_EQ(Backend.AttrOf(" - zachowaj pozostałe"_mz), LightGrey);
  EXPECT_EQ(Backend.AttrOf("Enter, Space, Esc"_mz), White);
  EXPECT_EQ(Backend.AttrOf(" - koniec - "_mz), LightGrey);
  EXPECT_EQ(Backend.AttrOf("ostatni zapis"_mz), LightRed);
  // Output after the help goes on in light grey: the separator and the line ends.
  EXPECT_EQ(Backend.AttrOf("  ─────────────────────────────────-"_mz), LightGrey);
}

struct KeyCase {
  const char* Name;
  std::string Key;
  std::string After;  // of "#...", "between", "&..."
};

class SelectionKeys : public SelekcjaFixture, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(SelectionKeys, TheKeyOnTheFirstRecordDecidesItsFate) {
  WriteFileBytes(PathOf("X.DAT"), Records({1}) + "between\r\n" + Records({3}));
  Backend.Keys(GetParam().Key);
  Backend.Keys("\r");
  ASSERT_EQ(Run({"X.DAT"}), 0);
  EXPECT_EQ(ReadFileBytes(PathOf("X.DAT")), GetParam().After);
}

const std::string Kept = Records({1, 3});
const std::string Deleted = Records({3});
const std::string KeptWithTheRest = Records({1}) + "between\r\n" + Records({3});

INSTANTIATE_TEST_SUITE_P(
    DosKeys, SelectionKeys,
    ::testing::Values(KeyCase{"Del", Ext::Ext(83), Deleted}, KeyCase{"CapitalS", "S", Deleted},
                      KeyCase{"Enter", "\r", Kept}, KeyCase{"Space", " ", Kept},
                      KeyCase{"SmallS", "s", Kept}, KeyCase{"UpArrow", Ext::Ext(72), Kept},
                      KeyCase{"F1", Ext::Ext(59), Kept}, KeyCase{"Esc", "\x1b", KeptWithTheRest},
                      // Only the second code of an extended key counts.
                      KeyCase{"ExtendedWithEscCode", Ext::Ext(27), KeptWithTheRest}),
    CaseName());

TEST_F(SelekcjaFixture, StepsThatFindNoRecordShowOnlyTheKeyHelp) {
  // The name "#" counts as a second seller, but the search finds no second code line.
  WriteFileBytes(PathOf("X.DAT"), DataLines({"#", "#", "a", "b", "c"}));
  Backend.Keys("\r\r");
  ASSERT_EQ(Run({"X.DAT"}), 0);
  std::string out = Output();
  EXPECT_NE(out.find("  1. Sprzedawca (#):\n  Nazwa: #\n"), std::string::npos) << out;
  EXPECT_EQ(out.find("  2."), std::string::npos) << out;
  EXPECT_NE(out.find("zachowaj pozostałe\n\n  ─────────────────────────────────-\n\n\n"
                     "  Del - skasuj rekord, Enter, Space, Esc - koniec - ostatni zapis\n\n"),
            std::string::npos)
      << out;
  EXPECT_EQ(ReadFileBytes(PathOf("X.DAT")), DataLines({"#", "#", "a", "b", "c"}));
}

// A screen another program shows: every cell a known glyph in a known colour.
void PaintPattern() {
  for (int y = 1; y <= ScreenRows; ++y)
    for (int x = 1; x <= ScreenColumns; ++x)
      Console.Cells[y - 1][x - 1] = Cell{static_cast<uint8_t>('A' + (x + y) % 26), 0x1E};
}

bool InsideFrame(int x, int y) { return x >= 3 && x <= 76 && y >= 13 && y <= 21; }

void ExpectPatternOutsideFrame() {
  for (int y = 1; y <= ScreenRows; ++y)
    for (int x = 1; x <= ScreenColumns; ++x)
      if (!InsideFrame(x, y)) {
        ASSERT_EQ(Console.Cells[y - 1][x - 1], (Cell{static_cast<uint8_t>('A' + (x + y) % 26), 0x1E}))
            << "cell " << x << "," << y << " touched";
      }
}

std::string Row(int y, int x1, int x2) { return MazoviaToUtf8(ScreenText(y, x1, x2 - x1 + 1)); }

TEST_F(SelekcjaFixture, WindowModeFramesTheOutputAndScrollsEachRecordOut) {
  WriteFileBytes(PathOf("X.DAT"), Records({1, 2, 3}));
  PaintPattern();
  Backend.Keys("\r");  // then the script ends at the second record's key wait
  ASSERT_EQ(Run({"X.DAT", "/w"}), -1);
  ExpectPatternOutsideFrame();
  std::string dashes;
  for (int i = 0; i < 72; ++i) dashes += "─";
  EXPECT_EQ(Row(13, 3, 76), "┌" + dashes + "┐");
  EXPECT_EQ(Row(21, 3, 76), "└" + dashes + "┘");
  for (int y = 14; y <= 20; ++y) {
    EXPECT_EQ(Row(y, 3, 3), "│");
    EXPECT_EQ(Row(y, 76, 76), "│");
  }
  for (int x = 3; x <= 76; ++x) EXPECT_EQ(ScreenAttr(13, x), White) << x;
  // The five empty lines took the first record out: the window holds the second alone.
  EXPECT_EQ(Row(14, 4, 75), "  2. Nabywca (@):" + std::string(55, ' '));
  EXPECT_EQ(Row(15, 4, 25), "  Nazwa: Nabywca Pierw");
  EXPECT_EQ(Row(18, 4, 25), "  NIP:   111-222-33-44");
  EXPECT_EQ(Row(19, 4, 75), std::string(72, ' '));
  EXPECT_EQ(Row(20, 4, 72), "  Del - skasuj rekord, Enter, Space - dalej, Esc - zachowaj pozostałe");
  EXPECT_EQ(ScreenAttr(14, 6), Yellow);
  EXPECT_EQ(ScreenAttr(15, 6), LightGreen);
  EXPECT_EQ(ScreenAttr(20, 7), White);
  EXPECT_EQ(ScreenAttr(20, 10), LightGrey);
  for (int y = 14; y <= 20; ++y) EXPECT_EQ(ScreenAttr(y, 75) >> 4, 0) << "black inside, row " << y;
  // No counts in the window, no line output at all.
  EXPECT_TRUE(Backend.LineOutput.empty());
  EXPECT_GT(Console.CursorStart, Console.CursorEnd);  // hidden while it waits
}

TEST_F(SelekcjaFixture, WindowModeEndsWithTheDrawingLeftAndTheUnderlineCursor) {
  WriteFileBytes(PathOf("X.DAT"), Records({1, 3}));
  PaintPattern();
  Backend.Keys(Ext::Ext(83));
  Backend.Keys("\r");
  ASSERT_EQ(Run({"X.DAT", "/w"}), 0);
  ExpectPatternOutsideFrame();
  EXPECT_EQ(Row(13, 3, 3), "┌");  // left on the screen for the caller to repaint
  for (int y = 14; y <= 20; ++y) EXPECT_EQ(Row(y, 4, 6).find("─"), std::string::npos) << y;
  EXPECT_EQ(Console.Mode, ScreenMode::Line);
  EXPECT_EQ(Console.CursorStart, 12);
  EXPECT_EQ(Console.CursorEnd, 13);
  EXPECT_EQ(ReadFileBytes(PathOf("X.DAT")), Records({3}));
}

TEST_F(SelekcjaFixture, WindowModeShowsNoCounts) {
  WriteFileBytes(PathOf("X.DAT"), "tekst\r\n");
  PaintPattern();
  ASSERT_EQ(Run({"X.DAT", "/w"}), 0);
  ExpectPatternOutsideFrame();
  EXPECT_EQ(Row(13, 3, 3), "┌");
  for (int y = 14; y <= 20; ++y) EXPECT_EQ(Row(y, 4, 75), std::string(72, ' ')) << y;
  EXPECT_TRUE(Backend.LineOutput.empty());
  EXPECT_EQ(ReadFileBytes(PathOf("X.DAT")), "tekst\r\n");
}

TEST_F(SelekcjaFixture, ALongFieldWrapsInsideTheWindow) {
  WriteFileBytes(PathOf("X.DAT"), DataLines({"&", std::string(70, 'N'), "S", "7"}));
  PaintPattern();
  ASSERT_EQ(Run({"X.DAT", "/w"}), -1);
  ExpectPatternOutsideFrame();
  // Heading, name (two rows), code, rate, two empty lines and the help: the heading
  // has scrolled out.
  EXPECT_EQ(Row(14, 4, 13), "  Nazwa: N");
  EXPECT_EQ(Row(15, 4, 11), "NNNNNNN ");
  EXPECT_EQ(Row(20, 4, 16), "  Del - skasu");
}

struct EarlyEndCase {
  const char* Name;
  std::vector<std::string> Args;
  std::string Data;
};

class EarlyEnds : public SelekcjaFixture, public ::testing::WithParamInterface<EarlyEndCase> {};

TEST_P(EarlyEnds, TheCursorIsAnUnderlineAgain) {
  if (!GetParam().Data.empty()) WriteFileBytes(PathOf("X.DAT"), GetParam().Data);
  ASSERT_EQ(Run(GetParam().Args), 0);
  EXPECT_EQ(Console.CursorStart, 12);
  EXPECT_EQ(Console.CursorEnd, 13);
  EXPECT_EQ(Console.Mode, ScreenMode::Line);
}

INSTANTIATE_TEST_SUITE_P(
    Runs, EarlyEnds,
    ::testing::Values(EarlyEndCase{"BadName", {"BRAK"}, ""},
                      EarlyEndCase{"BadNameInTheWindow", {"BRAK", "/w"}, ""},
                      EarlyEndCase{"NoRecords", {"X.DAT"}, "tekst\r\n"},
                      EarlyEndCase{"NoRecordsInTheWindow", {"X.DAT", "/w"}, "tekst\r\n"}),
    CaseName());

}  // namespace
