#include "platform/terminal/renderer.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string_view>
#include <vector>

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

// A terminal of 80 x 25 in 16 colours that obeys what the renderer sends: absolute moves,
// SGR colours, erase to the end of the line (K) and of the screen (2J) with the current
// background where it has bce and the terminal's own one (-1) where it hasn't, UTF-8
// glyphs, no auto-wrap. What it shows is then compared with the console's cells.
struct ModelTerminal {
  struct Shown {
    char32_t Glyph = U' ';
    int Fg = -1, Bg = -1;  // -1: the terminal's own colour
  };
  Shown Cells[ScreenRows][ScreenColumns];
  int Row = 1, Column = 1, Fg = -1, Bg = -1;
  bool Bce = false;

  static int VgaOfAnsi(int ansi) {
    constexpr int Vga[8] = {0, 4, 2, 6, 1, 5, 3, 7};
    return Vga[ansi];
  }
  void Sgr(int n) {
    if (n == 0) Fg = Bg = -1;
    else if (n >= 30 && n <= 37) Fg = VgaOfAnsi(n - 30);
    else if (n >= 90 && n <= 97) Fg = VgaOfAnsi(n - 90) + 8;
    else if (n >= 40 && n <= 47) Bg = VgaOfAnsi(n - 40);
    else if (n >= 100 && n <= 107) Bg = VgaOfAnsi(n - 100) + 8;
  }
  void Erase(int fromRow, int fromColumn, int toRow) {
    for (int y = fromRow; y <= toRow; ++y)
      for (int x = y == fromRow ? fromColumn : 1; x <= ScreenColumns; ++x) Cells[y - 1][x - 1] = {U' ', Fg, Bce ? Bg : -1};
  }
  void Feed(std::string_view bytes) {
    std::size_t i = 0;
    while (i < bytes.size()) {
      if (bytes[i] != '\x1b') {
        char32_t c = DecodeUtf8(bytes, i);
        Cells[Row - 1][Column - 1] = {c, Fg, Bg};
        if (Column < ScreenColumns) ++Column;
        continue;
      }
      ASSERT_EQ(bytes[i + 1], '[') << i;
      std::size_t end = i + 2;
      while (end < bytes.size() && !std::isalpha(static_cast<unsigned char>(bytes[end]))) ++end;
      ASSERT_LT(end, bytes.size());
      const std::string params(bytes.substr(i + 2, end - i - 2));
      std::vector<int> numbers;
      if (params.empty() || params[0] != '?')
        for (std::size_t at = 0; at <= params.size();) {
          std::size_t semi = params.find(';', at);
          if (semi == std::string::npos) semi = params.size();
          numbers.push_back(semi > at ? std::stoi(params.substr(at, semi - at)) : 0);
          at = semi + 1;
        }
      switch (bytes[end]) {
        case 'H':
          Row = numbers.size() > 0 && numbers[0] ? numbers[0] : 1;
          Column = numbers.size() > 1 && numbers[1] ? numbers[1] : 1;
          break;
        case 'm':
          for (int n : numbers) Sgr(n);
          break;
        case 'K': Erase(Row, Column, Row); break;
        case 'J': Erase(1, 1, ScreenRows); break;
        default: break;  // the cursor's visibility
      }
      i = end + 1;
    }
  }
  // Empty when the terminal shows the console's cells: the same glyph, the same background,
  // and the same text colour where a glyph shows it.
  std::string Differences(const ConsoleState& console) const {
    std::string out;
    for (int y = 1; y <= ScreenRows; ++y)
      for (int x = 1; x <= ScreenColumns; ++x) {
        const Cell& c = console.Cells[y - 1][x - 1];
        const Shown& s = Cells[y - 1][x - 1];
        const char32_t glyph = MazoviaGlyphs[c.Char];
        if (s.Glyph != glyph || s.Bg != c.Attr >> 4 || (glyph != U' ' && s.Fg != (c.Attr & 0x0F)))
          out += std::to_string(y) + "," + std::to_string(x) + " ";
      }
    return out;
  }
};

// The main menu bar as VELTRAX shows it: a white frame on rows 1-3 with the seven items,
// everything else blank black.
void DrawBarScreen(ConsoleState& screen) {
  for (auto& row : screen.Cells)
    for (Cell& c : row) c = {' ', 0x00};
  for (int x = 1; x <= 79; ++x) {
    screen.Cells[0][x - 1] = {static_cast<uint8_t>(x == 1 ? 0xDA : x == 79 ? 0xBF : 0xC4), 0x0F};
    screen.Cells[2][x - 1] = {static_cast<uint8_t>(x == 1 ? 0xC0 : x == 79 ? 0xD9 : 0xC4), 0x0F};
  }
  screen.Cells[1][0] = screen.Cells[1][78] = {0xB3, 0x0F};
  const struct {
    std::string_view Text;
    int Column;
    uint8_t Attr;
  } items[] = {{" Pliki ", 3, 0xA0},   {" Konfiguracja ", 10, 0x0A}, {" Baza danych ", 28, 0x0E},
               {" Opcje ", 41, 0x0E}, {" Faktura ", 48, 0x0E},      {" Przelew ", 57, 0x0E},
               {" Koniec ", 70, 0x0C}};
  for (const auto& item : items)
    for (std::size_t k = 0; k < item.Text.size(); ++k)
      screen.Cells[1][item.Column - 1 + k] = {static_cast<uint8_t>(item.Text[k]), item.Attr};
}

TEST_F(RendererTest, AFullRepaintOfTheBarScreenErasesWithTheBackgroundWhereTheTerminalCan) {
  DrawBarScreen(Screen);
  for (bool bce : {false, true}) {
    RendererState fresh;
    fresh.BackColourErase = bce;
    Screen.RepaintAll = true;
    const std::string out = RenderScreen(fresh, Screen, Palette);
    ModelTerminal terminal;
    terminal.Bce = bce;
    terminal.Feed(out);
    EXPECT_EQ(terminal.Differences(Screen), "") << bce;
    if (bce) {
      EXPECT_LT(out.size(), 1024u);
    } else {
      // Erases would fill with the terminal's own background, which need not be black.
      EXPECT_EQ(out.find("\x1b[K"), std::string::npos);
      EXPECT_EQ(out.find("\x1b[2J"), std::string::npos);
    }
  }
}

TEST_F(RendererTest, EveryChangeOfRandomScreensReachesTheTerminal) {
  for (bool bce : {false, true}) {
    ConsoleState screen;
    screen.Mode = ScreenMode::Full;
    screen.CursorStart = 1;
    screen.CursorEnd = 0;
    RendererState state;
    state.BackColourErase = bce;
    ModelTerminal terminal;
    terminal.Bce = bce;
    unsigned seed = 12345;
    auto next = [&seed](unsigned n) {
      seed = seed * 1103515245u + 12345u;
      return (seed >> 16) % n;
    };
    const uint8_t attrs[] = {0x00, 0x07, 0x0A, 0x0E, 0x0F, 0xA0, 0x2A, 0x4F};
    for (int round = 0; round < 300; ++round) {
      // Runs of blanks and of letters, in a few colours, over a part of the screen.
      const int rows = 1 + static_cast<int>(next(4));
      for (int r = 0; r < rows; ++r) {
        const int y = 1 + static_cast<int>(next(ScreenRows));
        int x = 1 + static_cast<int>(next(ScreenColumns));
        while (x <= ScreenColumns) {
          const int length = 1 + static_cast<int>(next(30));
          const uint8_t attr = attrs[next(sizeof attrs)];
          const bool blank = next(2) == 0;
          for (int k = 0; k < length && x <= ScreenColumns; ++k, ++x)
            screen.Cells[y - 1][x - 1] = {static_cast<uint8_t>(blank ? (next(2) ? ' ' : 0) : 'a' + next(26)), attr};
          if (next(3) == 0) break;
        }
      }
      if (next(40) == 0) screen.RepaintAll = true;
      terminal.Feed(RenderScreen(state, screen, Palette));
      screen.RepaintAll = false;
      ASSERT_EQ(terminal.Differences(screen), "") << "bce " << bce << " round " << round;
    }
  }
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
