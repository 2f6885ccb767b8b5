// Pictures turned into terminal bytes: where the cells go, in which colours, what a small
// change sends, and which terminals get pixels.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "platform/codepage.h"
#include "platform/graphics/raster.h"
#include "platform/terminal/terminal_graphics.h"

namespace {

// Just enough of a terminal to read the presenter's symbol output back: absolute moves,
// the 16-colour and 24-bit SGR forms, UTF-8 text.
struct CellModel {
  // A cell as last written. Colour -1 is the terminal's default, which no palette number equals.
  struct Cell {
    char32_t Char = 0;
    int Fg = -1, Bg = -1;  // colour numbers of the palette
  };
  // Holds only cells that were written, so its size tells how many a frame sent, and at() throws
  // for a cell that was not drawn.
  std::map<std::pair<int, int>, Cell> Cells;  // (row, column), 1-based
  int Row = 1, Column = 1, Fg = -1, Bg = -1;

  static int FromAnsi(int ansi) {
    // ANSI counts red as 1 and blue as 4, the VGA palette the other way round. SGR 93 arrives as
    // 11: entry 3 is 6, and with the bright bit kept the result is 14, yellow.
    static const int vga[8] = {0, 4, 2, 6, 1, 5, 3, 7};
    return vga[ansi & 7] | (ansi & 8);
  }
  static int FromRgb(int r, int g, int b) {
    for (int i = 0; i < 16; ++i)
      if (VgaPalette[i].R == r && VgaPalette[i].G == g && VgaPalette[i].B == b) return i;
    // Differs from the default's -1, so a colour outside the palette fails a comparison and can't
    // pass for an unset one.
    return -2;
  }

  void Sgr(const std::vector<int>& p) {
    for (std::size_t i = 0; i < p.size(); ++i) {
      const int v = p[i];
      if (v == 0) Fg = Bg = -1;
      else if (v >= 30 && v <= 37) Fg = FromAnsi(v - 30);
      else if (v >= 90 && v <= 97) Fg = FromAnsi(v - 90 + 8);
      else if (v >= 40 && v <= 47) Bg = FromAnsi(v - 40);
      else if (v >= 100 && v <= 107) Bg = FromAnsi(v - 100 + 8);
      else if ((v == 38 || v == 48) && i + 4 < p.size() && p[i + 1] == 2) {
        (v == 38 ? Fg : Bg) = FromRgb(p[i + 2], p[i + 3], p[i + 4]);
        // Steps over 2;r;g;b, which would otherwise be read as codes of their own.
        i += 4;
      }
    }
  }

  void Feed(const std::string& bytes) {
    // The loop has no step of its own: the escape branch sets i, and DecodeUtf8 moves it past the
    // character it reads.
    for (std::size_t i = 0; i < bytes.size();) {
      if (bytes[i] == '\x1b' && i + 1 < bytes.size() && bytes[i + 1] == '[') {
        std::size_t j = i + 2;
        while (j < bytes.size() && !(bytes[j] >= '@' && bytes[j] <= '~')) ++j;
        // What stands between the bracket and the final byte: "12;40" for a move to row 12, column
        // 40.
        const std::string body = bytes.substr(i + 2, j - i - 2);
        std::vector<int> params;
        // Private modes such as ?2026h are no numbers for stoi; they are skipped with params left
        // empty.
        if (body.empty() || body[0] != '?') {
          std::size_t at = 0;
          // The <= gives an empty body one parameter 0, so a bare "\x1b[m" resets the colours, and
          // "5;" is read as 5 and 0.
          while (at <= body.size()) {
            std::size_t semi = body.find(';', at);
            if (semi == std::string::npos) semi = body.size();
            params.push_back(semi > at ? std::stoi(body.substr(at, semi - at)) : 0);
            at = semi + 1;
          }
        }
        if (bytes[j] == 'H') {
          Row = params.size() > 0 && params[0] ? params[0] : 1;
          Column = params.size() > 1 && params[1] ? params[1] : 1;
        } else if (bytes[j] == 'm') {
          Sgr(params);
        }
        i = j + 1;
        continue;
      }
      const char32_t c = DecodeUtf8(bytes, i);
      Cells[{Row, Column}] = {c, Fg, Bg};
      ++Column;
    }
  }

  int Colour(int row, int column) const {  // what the cell shows when it is one colour
    const Cell& c = Cells.at({row, column});
    // A space shows its background; another glyph is taken as a full block in the foreground
    // colour.
    return c.Char == U' ' ? c.Bg : c.Fg;
  }
};

char* Environment[] = {const_cast<char*>("TERM=xterm-256color"), nullptr};

struct PresenterTest : ::testing::Test {
  std::unique_ptr<Framebuffer> Picture = std::make_unique<Framebuffer>();
  std::unique_ptr<PicturePresenter> Presenter = NewPicturePresenter(Environment);
  CellModel Terminal;

  std::string Frame() {
    std::string out = Presenter->Frame(*Picture);
    // Cleared once the presenter has read it, so the next frame covers only what is drawn from
    // here on.
    Picture->Changed = {};
    Terminal.Feed(out);
    return out;
  }
};

}  // namespace

// With no cell size given a cell counts as twice as high as wide. 25 rows give 25 * 2 * 4 / 3 = 66
// columns, and half of the 14 left over puts the first at 8. In 80 x 60 the width is the limit: 80
// * 3 / 4 / 2 = 30 rows, starting at 16.
TEST_F(PresenterTest, ThePictureFillsTheTerminalKeepingItsShape) {
  struct Case {
    int Columns, Rows;
    int Left, Right, Top, Bottom;
  } cases[] = {
      {80, 25, 8, 73, 1, 25},     // two cells per pixel row: 4:3 is 66 x 25
      {160, 50, 14, 146, 1, 50},  // wider than the shape: centred
      {80, 60, 1, 80, 16, 45},    // taller: centred up and down
  };
  for (const Case& c : cases) {
    Presenter->Begin({c.Columns, c.Rows, 0, 0}, PaletteMode::Ansi16);
    FillRect(*Picture, 0, 0, 639, 479, 15);
    Terminal = CellModel{};
    Frame();
    int left = 1 << 20, right = 0, top = 1 << 20, bottom = 0;
    for (const auto& [at, cell] : Terminal.Cells) {
      top = std::min(top, at.first);
      bottom = std::max(bottom, at.first);
      left = std::min(left, at.second);
      right = std::max(right, at.second);
      EXPECT_EQ(Terminal.Colour(at.first, at.second), 15);
    }
    EXPECT_EQ((std::tuple{left, right, top, bottom}), (std::tuple{c.Left, c.Right, c.Top, c.Bottom}))
        << c.Columns << " x " << c.Rows;
    // As many cells as the bounding box holds, so the picture has no gaps.
    EXPECT_EQ(Terminal.Cells.size(), static_cast<std::size_t>((c.Right - c.Left + 1) * (c.Bottom - c.Top + 1)));
  }
}

TEST_F(PresenterTest, EachColourOfThePaletteComesOutAsItself) {
  for (PaletteMode palette : {PaletteMode::Ansi16, PaletteMode::TrueColour}) {
    Presenter->Begin({80, 25, 0, 0}, palette);
    for (int i = 0; i < 16; ++i) FillRect(*Picture, i * 40, 0, i * 40 + 39, 479, static_cast<uint8_t>(i));
    Terminal = CellModel{};
    Frame();
    // 66 cells over 640 pixels: the cell in the middle of each 40-pixel stripe.
    for (int i = 0; i < 16; ++i) {
      // Stripe 3 has its middle at pixel 140: 140 * 66 / 640 = 14, so column 22. The 8 is the
      // picture's first column.
      const int column = 8 + (i * 40 + 20) * 66 / 640;
      EXPECT_EQ(Terminal.Colour(12, column), i) << "colour " << i;
    }
  }
}

TEST_F(PresenterTest, ASmallChangeSendsOnlyTheCellsRoundIt) {
  Presenter->Begin({80, 25, 0, 0}, PaletteMode::Ansi16);
  DrawEllipseOutline(*Picture, 320, 240, 160, 160, 15, 3);
  const std::string first = Frame();
  EXPECT_EQ(first.rfind("\x1b[?2026h", 0), 0u);  // one synchronised update
  EXPECT_NE(first.find("\x1b[?2026l"), std::string::npos);
  // A hand from the centre: a few cells, in yellow.
  DrawLine(*Picture, 320, 240, 397, 261, 14, 3);
  CellModel changes;
  // Not through Frame(), because the bytes are also read into an empty model that shows just the
  // cells this update touched.
  const std::string second = Presenter->Frame(*Picture);
  Picture->Changed = {};
  changes.Feed(second);
  Terminal.Feed(second);
  EXPECT_GE(changes.Cells.size(), 4u);
  EXPECT_LE(changes.Cells.size(), 12u);
  for (const auto& [at, cell] : changes.Cells) {
    // In numbers: columns 40 to 49 and rows 12 to 15, the line's box with a little room for its
    // thickness.
    EXPECT_GE(at.second, 8 + 320 * 66 / 640 - 1);
    EXPECT_LE(at.second, 8 + 397 * 66 / 640 + 1);
    EXPECT_GE(at.first, 240 * 25 / 480);
    EXPECT_LE(at.first, 261 * 25 / 480 + 2);
  }
  EXPECT_LT(second.size(), first.size() / 10);
  int yellow = 0;
  for (const auto& [at, cell] : changes.Cells) yellow += cell.Fg == 14 || cell.Bg == 14;
  EXPECT_GE(yellow, 4);
  // Pixels drawn again in the colours they have: nothing at all goes out.
  DrawLine(*Picture, 320, 240, 397, 261, 14, 3);
  // Reports a change round the line by hand, so the presenter has to find out by comparing cells
  // that nothing differs.
  Picture->Changed = {300, 230, 400, 270};
  EXPECT_EQ(Frame(), "");
}

TEST_F(PresenterTest, TerminalsWithPixelsGetThemWhereTheyTellTheirCellSize) {
  struct Case {
    std::vector<const char*> Env;
    bool PixelSize;
    PictureKind Expected;
  } cases[] = {
      {{"TERM=xterm-256color"}, true, PictureKind::Symbols},
      {{"TERM=xterm-kitty"}, true, PictureKind::Kitty},
      {{"TERM=xterm-kitty"}, false, PictureKind::Symbols},
      {{"TERM=foot"}, true, PictureKind::Sixels},
      {{"TERM=xterm-256color", "TERM_PROGRAM=iTerm.app"}, true, PictureKind::Iterm},
      {{"TERM=tmux-256color", "TMUX=/tmp/tmux-0/default,1,0"}, true, PictureKind::Symbols},
      {{"TERM=linux"}, true, PictureKind::Symbols},
  };
  for (const Case& c : cases) {
    std::vector<char*> env;
    for (const char* e : c.Env) env.push_back(const_cast<char*>(e));
    env.push_back(nullptr);
    // 0 x 0 stands for a terminal that doesn't tell its cell size; even kitty then gets symbols.
    // tmux gets them with a size too.
    const TerminalGeometry g{80, 25, c.PixelSize ? 10 : 0, c.PixelSize ? 20 : 0};
    EXPECT_EQ(ChoosePictureKind(env.data(), g), c.Expected) << c.Env[0] << " " << c.PixelSize;
  }
}

TEST_F(PresenterTest, PixelFramesAreImagesAtThePicturesPlace) {
  FillRect(*Picture, 100, 100, 200, 200, 9);
  char* sixel[] = {const_cast<char*>("TERM=foot"), nullptr};
  auto s = NewPicturePresenter(sixel);
  s->Begin({80, 25, 10, 20}, PaletteMode::TrueColour);
  // 80 - 64 leaves 16 columns, 8 on each side, hence the move to column 9. The 16 bytes compared
  // are the synchronised update's start (8), the move (6) and the opening of the sixel data (2).
  std::string frame = s->Frame(*Picture);
  // 64 x 24 cells of 10 x 20 pixels keep 4:3 and leave the last row free; centred.
  EXPECT_EQ(frame.substr(0, 16), "\x1b[?2026h\x1b[1;9H\x1bP");
  EXPECT_EQ(s->End(), "");

  char* kitty[] = {const_cast<char*>("TERM=xterm-kitty"), nullptr};
  auto k = NewPicturePresenter(kitty);
  k->Begin({80, 25, 10, 20}, PaletteMode::TrueColour);
  frame = k->Frame(*Picture);
  EXPECT_NE(frame.find("\x1b_Ga=d"), std::string::npos);  // the last frame's image goes
  EXPECT_NE(frame.find("\x1b_Ga=T"), std::string::npos);
  // Kitty images are kept apart from the text, so End has to delete them, where the sixel
  // presenter had nothing to send. q=2 keeps the terminal from answering, as an answer would
  // arrive as key input.
  EXPECT_EQ(k->End(), "\x1b_Ga=d,q=2\x1b\\");

  // Without the cell size a pixel terminal gets symbol cells.
  k->Begin({80, 25, 0, 0}, PaletteMode::Ansi16);
  frame = k->Frame(*Picture);
  EXPECT_EQ(frame.find("\x1b_G"), std::string::npos);
  // Begin chose symbols this time, so there is no image left to delete.
  EXPECT_EQ(k->End(), "");
}
