#include "platform/terminal/renderer.h"

#include <gtest/gtest.h>

#include "platform/codepage.h"
#include "platform/terminal/colours.h"

namespace {

// A console whose first Present has gone out, so that the next one sends only changes.
struct RendererTest : testing::Test {
  ConsoleState Screen;
  RendererState State;
  PaletteMode Palette = PaletteMode::Ansi16;

  RendererTest() {
    Screen.Mode = ScreenMode::Full;
    Screen.CursorStart = 1;  // hidden: no cursor move at the end
    Screen.CursorEnd = 0;
  }
  std::string Present() {
    std::string out = RenderScreen(State, Screen, Palette);
    for (auto& row : Screen.Touched)
      for (bool& t : row) t = false;
    Screen.RepaintAll = false;
    return out;
  }
  void Put(int x, int y, uint8_t ch, uint8_t attr) {
    Screen.Cells[y - 1][x - 1] = {ch, attr};
    Screen.Touched[y - 1][x - 1] = true;
  }
};

TEST_F(RendererTest, FirstPresentSendsEveryCellAndThenNothingUnchanged) {
  std::string first = Present();
  EXPECT_EQ(first.substr(0, 3), "\x1b[H");
  // 2000 blanks in one colour, a move only where a row begins after the last column.
  std::size_t blanks = 0;
  for (char c : first) blanks += c == ' ';
  EXPECT_EQ(blanks, 2000u);
  EXPECT_NE(first.find("\x1b[25H"), std::string::npos);
  EXPECT_EQ(Present(), "");
}

TEST_F(RendererTest, OneChangedCellIsAMoveAColourAndItsGlyph) {
  Present();
  Put(10, 5, 0xDA, 0x0F);
  EXPECT_EQ(Present(), "\x1b[5;10H\x1b[97m┌");
  Put(11, 5, 0xA7, 0x0F);  // straight after the last: no move, no colour
  EXPECT_EQ(Present(), "ż");
  Put(10, 5, 0xDA, 0x0F);  // written again the same: nothing to send
  EXPECT_EQ(Present(), "");
}

TEST_F(RendererTest, ShortGapsAreRewrittenInsteadOfAMove) {
  Present();
  Put(10, 5, 'a', 0x07);
  Put(12, 5, 'b', 0x07);  // one unchanged blank between, in the same colour
  Put(40, 5, 'c', 0x07);  // far away: a move
  EXPECT_EQ(Present(), "\x1b[5;10Ha b\x1b[5;40Hc");
}

TEST_F(RendererTest, RepaintAllSendsEverythingAgain) {
  Present();
  Screen.RepaintAll = true;
  RendererState fresh;
  EXPECT_EQ(Present(), RenderScreen(fresh, Screen, Palette));
}

TEST_F(RendererTest, LastColumnIsFollowedByAnExplicitMove) {
  Present();
  Put(80, 24, 'x', 0x07);
  Put(1, 25, 'y', 0x07);
  Put(80, 25, 'z', 0x07);
  EXPECT_EQ(Present(), "\x1b[24;80Hx\x1b[25Hy\x1b[25;80Hz");
}

TEST_F(RendererTest, CursorIsPlacedAndShownOrHidden) {
  std::string first = Present();
  EXPECT_NE(first.find("\x1b[?25l"), std::string::npos);
  EXPECT_EQ(Present(), "");  // hidden already
  Screen.CursorStart = 12;
  Screen.CursorEnd = 13;
  Screen.CursorX = 7;
  Screen.CursorY = 3;
  EXPECT_EQ(Present(), "\x1b[3;7H\x1b[?25h");
  EXPECT_EQ(Present(), "");
  Put(1, 1, 'q', 0x07);  // drawing elsewhere: the cursor goes back
  EXPECT_EQ(Present(), "\x1b[Hq\x1b[3;7H");
}

TEST_F(RendererTest, ForgottenTerminalGetsTheFullScreenAndTheColoursAnew) {
  Present();
  ForgetTerminal(State);
  std::string again = Present();
  EXPECT_EQ(again.substr(0, 9), "\x1b[H\x1b[0;37");
}

TEST_F(RendererTest, SharedScreenSendsOnlyTouchedCells) {
  Screen.Mode = ScreenMode::Shared;
  Screen.RepaintAll = false;
  StartSharedScreen(State);
  Screen.Cells[3][3] = {'n', 0x0E};  // changed but not written by the program: not ours
  EXPECT_EQ(Present(), "\x1b[?25l");
  Put(5, 2, 'A', 0x0E);
  Put(6, 2, 'B', 0x0E);
  EXPECT_EQ(Present(), "\x1b[2;5H\x1b[0;93;40mAB");
  EXPECT_EQ(Present(), "");
  // Repainting after a child sends the cells the program wrote, and only those (and
  // the cursor, whose state the child may have changed).
  Screen.RepaintAll = true;
  EXPECT_EQ(Present(), "\x1b[2;5H\x1b[0;93;40mAB\x1b[?25l");
}

TEST_F(RendererTest, MenuBarHighlightMoveIsSmall) {
  Present();
  for (int x = 3; x <= 9; ++x) Put(x, 2, 'a', 0xA0);
  Present();
  for (int x = 3; x <= 9; ++x) Put(x, 2, 'a', 0x0E);
  for (int x = 10; x <= 23; ++x) Put(x, 2, 'b', 0xA0);
  std::string move = Present();
  EXPECT_EQ(move, "\x1b[2;3H\x1b[93;40maaaaaaa\x1b[30;102mbbbbbbbbbbbbbb");
}

TEST(TooSmall, MessageIsCentredInTheTerminal) {
  std::string out = RenderTooSmall(60, 20);
  EXPECT_EQ(out.find("\x1b[2J"), 4u);
  EXPECT_NE(out.find("\x1b[10;17HOkno terminala jest za małe:"), std::string::npos) << out;
  EXPECT_NE(out.find("\x1b[11;19Hpotrzeba 80 x 25 znaków."), std::string::npos) << out;
  std::string tiny = RenderTooSmall(10, 1);
  EXPECT_NE(tiny.find("\x1b[HOkno"), std::string::npos) << tiny;
  EXPECT_EQ(tiny.find("potrzeba"), std::string::npos);  // no second row to put it on
}

struct SgrCase {
  int From;
  uint8_t To;
  PaletteMode Mode;
  std::string Sgr;
};

TEST(Colours, SgrForEachKindOfTerminal) {
  const SgrCase cases[] = {
      // The highlight bar: black on light green.
      {UnknownAttr, 0xA0, PaletteMode::Ansi16, "\x1b[0;30;102m"},
      {UnknownAttr, 0xA0, PaletteMode::Ansi8, "\x1b[0;30;42m"},
      {UnknownAttr, 0xA0, PaletteMode::TrueColour, "\x1b[0;38;2;0;0;0;48;2;85;255;85m"},
      {UnknownAttr, 0xA0, PaletteMode::Mono, "\x1b[0;7m"},
      // Yellow labels: bright, so bold where only 8 colours are.
      {UnknownAttr, 0x0E, PaletteMode::Ansi16, "\x1b[0;93;40m"},
      {UnknownAttr, 0x0E, PaletteMode::Ansi8, "\x1b[0;1;33;40m"},
      {UnknownAttr, 0x0E, PaletteMode::Mono, "\x1b[0;1m"},
      // Brown is not dark yellow in the VGA palette.
      {UnknownAttr, 0x06, PaletteMode::TrueColour, "\x1b[0;38;2;170;85;0;48;2;0;0;0m"},
      {UnknownAttr, 0x06, PaletteMode::Ansi16, "\x1b[0;33;40m"},
      {UnknownAttr, 0x4F, PaletteMode::Ansi16, "\x1b[0;97;41m"},
      {UnknownAttr, 0x13, PaletteMode::Ansi16, "\x1b[0;36;44m"},
      {UnknownAttr, 0x08, PaletteMode::TrueColour, "\x1b[0;38;2;85;85;85;48;2;0;0;0m"},
      // Only what changes.
      {0x0E, 0x0A, PaletteMode::Ansi16, "\x1b[92m"},
      {0x0E, 0xA0, PaletteMode::Ansi16, "\x1b[30;102m"},
      {0xA0, 0x20, PaletteMode::Ansi16, "\x1b[42m"},
      {0x0E, 0x0A, PaletteMode::Ansi8, "\x1b[32m"},
      {0x0E, 0x06, PaletteMode::Ansi8, "\x1b[22m"},
      {0x06, 0x0E, PaletteMode::Ansi8, "\x1b[1m"},
      {0xA0, 0x20, PaletteMode::Ansi8, ""},  // the same on 8 colours
      {0x0A, 0x0E, PaletteMode::Mono, ""},
      {0x07, 0x70, PaletteMode::Mono, "\x1b[7m"},
      {0x0E, 0x0C, PaletteMode::TrueColour, "\x1b[38;2;255;85;85m"},
      {0x0E, 0x0E, PaletteMode::Ansi16, ""},
  };
  for (const SgrCase& c : cases) {
    std::string out;
    AppendAttrSgr(out, c.From, c.To, c.Mode);
    EXPECT_EQ(out, c.Sgr) << "from " << c.From << " to " << int(c.To) << " mode " << int(c.Mode);
  }
}

TEST(Colours, PaletteModeFromTheEnvironmentAndTerminfo) {
  struct Case {
    const char* Colorterm;
    int Colours;
    PaletteMode Mode;
  } cases[] = {
      {"truecolor", 8, PaletteMode::TrueColour}, {"24bit", 256, PaletteMode::TrueColour},
      {"", 256, PaletteMode::Ansi16},            {"", 16, PaletteMode::Ansi16},
      {"yes", 8, PaletteMode::Ansi8},            {"", -1, PaletteMode::Mono},
      {"", 2, PaletteMode::Mono},
  };
  for (const Case& c : cases) EXPECT_EQ(ChoosePaletteMode(c.Colorterm, c.Colours), c.Mode) << c.Colorterm << c.Colours;
}

}  // namespace
