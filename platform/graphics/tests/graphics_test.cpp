// The drawing operations on the picture, checked pixel by pixel.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>

#include "platform/codepage.h"
#include "platform/console.h"
#include "platform/graphics/graph.h"
#include "platform/graphics/raster.h"
#include "platform/graphics/stroke_font.h"
#include "platform/headless.h"
#include "tests/support/snapshot.h"

namespace {

struct Bounds {
  int X1 = 1 << 20, Y1 = 1 << 20, X2 = -1, Y2 = -1;
  int Count = 0;
};

// Where the pixels of a colour lie.
Bounds BoundsOf(const Framebuffer& fb, uint8_t colour) {
  Bounds b;
  for (int y = 0; y < GraphHeight; ++y)
    for (int x = 0; x < GraphWidth; ++x)
      if (GetPixel(fb, x, y) == colour) {
        b.X1 = std::min(b.X1, x);
        b.X2 = std::max(b.X2, x);
        b.Y1 = std::min(b.Y1, y);
        b.Y2 = std::max(b.Y2, y);
        ++b.Count;
      }
  return b;
}

struct GraphicsTest : ::testing::Test {
  HeadlessBackend Backend;
  std::unique_ptr<Framebuffer> Fb = std::make_unique<Framebuffer>();

  void SetUp() override { Backend.GraphicsAvailable = true; }
  void TearDown() override { CloseGraph(); }
};

}  // namespace

TEST_F(GraphicsTest, ThickLinesSpreadAcrossTheirMainDirection) {
  struct Case {
    int X1, Y1, X2, Y2;
    Bounds Expected;
  } cases[] = {
      {100, 50, 200, 50, {100, 49, 200, 51, 303}},   // horizontal: three rows
      {300, 10, 300, 90, {299, 10, 301, 90, 243}},   // vertical: three columns
      {10, 400, 110, 450, {10, 399, 110, 451, 303}},  // shallow: rows above and below
      {500, 300, 520, 400, {499, 300, 521, 400, 303}},  // steep: columns to either side
  };
  for (const Case& c : cases) {
    Fb = std::make_unique<Framebuffer>();
    DrawLine(*Fb, c.X1, c.Y1, c.X2, c.Y2, 14, 3);
    Bounds b = BoundsOf(*Fb, 14);
    EXPECT_EQ((std::tuple{b.X1, b.Y1, b.X2, b.Y2, b.Count}),
              (std::tuple{c.Expected.X1, c.Expected.Y1, c.Expected.X2, c.Expected.Y2, c.Expected.Count}))
        << c.X1 << "," << c.Y1 << " to " << c.X2 << "," << c.Y2;
    EXPECT_EQ(GetPixel(*Fb, c.X1, c.Y1), 14);
    EXPECT_EQ(GetPixel(*Fb, c.X2, c.Y2), 14);
  }
  // Thickness 1 is the one line; the ends outside the picture are cut off.
  Fb = std::make_unique<Framebuffer>();
  DrawLine(*Fb, -20, 5, 700, 5, 9, 1);
  Bounds b = BoundsOf(*Fb, 9);
  EXPECT_EQ((std::tuple{b.X1, b.Y1, b.X2, b.Y2, b.Count}), (std::tuple{0, 5, 639, 5, 640}));
}

TEST_F(GraphicsTest, ACircleIsABandRoundItsRadius) {
  DrawEllipseOutline(*Fb, 320, 240, 160, 160, 15, 3);
  for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
    for (int d = 159; d <= 161; ++d) EXPECT_EQ(GetPixel(*Fb, 320 + dx * d, 240 + dy * d), 15) << d;
    EXPECT_EQ(GetPixel(*Fb, 320 + dx * 158, 240 + dy * 158), 0);
    EXPECT_EQ(GetPixel(*Fb, 320 + dx * 162, 240 + dy * 162), 0);
  }
  Bounds b = BoundsOf(*Fb, 15);
  EXPECT_EQ((std::tuple{b.X1, b.Y1, b.X2, b.Y2}), (std::tuple{159, 79, 481, 401}));
  // Nowhere thinner than the thickness nor thicker than one more: along the diagonal too.
  int onDiagonal = 0;
  for (int d = 100; d < 130; ++d) onDiagonal += GetPixel(*Fb, 320 + d, 240 + d) == 15;
  EXPECT_GE(onDiagonal, 2);
  EXPECT_LE(onDiagonal, 3);
  EXPECT_EQ(GetPixel(*Fb, 320, 240), 0);
}

TEST_F(GraphicsTest, FilledEllipseAndBar) {
  ASSERT_TRUE(InitGraph());
  SetColor(12);
  SetSolidFill(9);
  FillEllipse(200, 200, 50, 30);
  EXPECT_EQ(GetPixel(Graph.Screen, 200, 200), 9);
  EXPECT_EQ(GetPixel(Graph.Screen, 200 + 48, 200), 9);
  EXPECT_EQ(GetPixel(Graph.Screen, 200 + 50, 200), 12);  // the outline in the drawing colour
  EXPECT_EQ(GetPixel(Graph.Screen, 200, 200 - 30), 12);
  EXPECT_EQ(GetPixel(Graph.Screen, 200, 200 - 32), 0);
  Bounds fill = BoundsOf(Graph.Screen, 9);
  EXPECT_EQ((std::tuple{fill.X1, fill.X2, fill.Y1, fill.Y2}), (std::tuple{151, 249, 171, 229}));

  SetSolidFill(14);
  Bar(630, 470, 600, 450);  // corners in any order, both included
  Bounds bar = BoundsOf(Graph.Screen, 14);
  EXPECT_EQ((std::tuple{bar.X1, bar.Y1, bar.X2, bar.Y2, bar.Count}), (std::tuple{600, 450, 630, 470, 31 * 21}));
  SaveSnapshot(Graph.Screen, "graphics_ellipse_bar");
}

TEST_F(GraphicsTest, FloodFillStaysInsideItsBorder) {
  auto box = [&](Framebuffer& fb) {
    // A frame in colour 4, a diagonal wall in 4 across it, a spot of colour 2 inside.
    for (int x = 100; x <= 200; ++x) PutPixel(fb, x, 100, 4), PutPixel(fb, x, 200, 4);
    for (int y = 100; y <= 200; ++y) PutPixel(fb, 100, y, 4), PutPixel(fb, 200, y, 4);
    for (int d = 0; d <= 100; ++d) PutPixel(fb, 100 + d, 200 - d, 4);
    PutPixel(fb, 120, 120, 2);
  };
  // Above the diagonal: a triangle of 98 + 97 + ... + 1 pixels, the spot included.
  box(*Fb);
  FillRegion(*Fb, 110, 110, 4, 2);
  EXPECT_EQ(BoundsOf(*Fb, 2).Count, 98 * 99 / 2);
  EXPECT_EQ(GetPixel(*Fb, 190, 190), 0);  // below the diagonal wall: untouched
  EXPECT_EQ(GetPixel(*Fb, 50, 50), 0);    // outside: untouched
  EXPECT_EQ(BoundsOf(*Fb, 4).Count, 101 * 4 - 4 + 101 - 2);

  // A one-pixel opening in the frame lets the fill out.
  Fb = std::make_unique<Framebuffer>();
  box(*Fb);
  PutPixel(*Fb, 150, 100, 0);
  FillRegion(*Fb, 110, 110, 4, 2);
  EXPECT_EQ(GetPixel(*Fb, 50, 50), 2);
  EXPECT_EQ(GetPixel(*Fb, 190, 190), 0);  // the triangle below the wall is still closed

  // A seed on the border, or outside the picture, fills nothing.
  Fb = std::make_unique<Framebuffer>();
  box(*Fb);
  FillRegion(*Fb, 100, 150, 4, 2);
  FillRegion(*Fb, -1, 150, 4, 2);
  EXPECT_EQ(BoundsOf(*Fb, 2).Count, 1);

  // Filling with the border's own colour ends and closes the region.
  Fb = std::make_unique<Framebuffer>();
  box(*Fb);
  FillRegion(*Fb, 190, 190, 4, 4);
  EXPECT_EQ(GetPixel(*Fb, 190, 190), 4);
  EXPECT_EQ(GetPixel(*Fb, 110, 110), 0);
}

TEST_F(GraphicsTest, CentredStrokedTextSitsOnItsPoint) {
  ASSERT_TRUE(InitGraph());
  SetColor(15);
  SetTextJustify(HorizontalJustify::Centre, VerticalJustify::Centre);
  const std::string_view text = "FAKTURA VAT"_mz;
  struct Case {
    int MultX, DivX, MultY, DivY;
  } sizes[] = {{1, 1, 1, 1}, {9, 10, 3, 2}, {2, 3, 2, 2}, {2, 1, 2, 1}};
  int lastWidth = 0;
  for (const Case& s : sizes) {
    std::memset(Graph.Screen.Pixels, 0, sizeof Graph.Screen.Pixels);
    SetUserCharSize(s.MultX, s.DivX, s.MultY, s.DivY);
    OutTextXY(319, 240, text);
    Bounds b = BoundsOf(Graph.Screen, 15);
    const CharSize size{s.MultX, s.DivX, s.MultY, s.DivY};
    const int width = StrokedTextWidth(text, size), height = StrokedTextHeight(size);
    // The glyphs' ink lies within their advance, a little in from its ends.
    EXPECT_NEAR((b.X1 + b.X2) / 2.0, 319, 3.0 * s.MultX / s.DivX) << s.MultX << "/" << s.DivX;
    EXPECT_LE(b.X2 - b.X1, width);
    EXPECT_GE(b.X2 - b.X1, width * 8 / 10);
    // The capitals run from the middle less half their height to the middle plus half.
    EXPECT_NEAR(b.Y2, 240 + height / 2.0, 1.0 + s.MultY / s.DivY) << "the baseline";
    EXPECT_NEAR(b.Y1, 240 - height / 2.0, 1.0 + s.MultY / s.DivY) << "the capitals' top";
    EXPECT_NE(width, lastWidth);
    lastWidth = width;
  }
  EXPECT_EQ(StrokedTextWidth(text, {2, 1, 1, 1}), 2 * StrokedTextWidth(text, {1, 1, 1, 1}));
  SetUserCharSize(3, 2, 3, 2);
  SetTextJustify(HorizontalJustify::Left, VerticalJustify::Top);
  OutTextXY(10, 20, "Zażółć gęślą jaźń ŹRÓDŁO ŁĄKĘ"_mz);
  Bounds b = BoundsOf(Graph.Screen, 15);
  EXPECT_LT(b.Y1, 20);  // the accents of the capitals stand above their top
  SaveSnapshot(Graph.Screen, "graphics_text");
}

TEST_F(GraphicsTest, EveryPolishLetterHasItsMark) {
  const std::string_view letters = "ąćęłńóśźżĄĆĘŁŃÓŚŹŻ"_mz;
  const std::string_view bases = "acelnoszzACELNOSZZ";
  for (std::size_t i = 0; i < letters.size(); ++i) {
    const StrokeGlyph& g = StrokeFontGlyphs[static_cast<unsigned char>(letters[i])];
    const StrokeGlyph& base = StrokeFontGlyphs[static_cast<unsigned char>(bases[i])];
    EXPECT_GT(g.Count, base.Count) << i;
    EXPECT_EQ(g.Right - g.Left, base.Right - base.Left) << i;
  }
  EXPECT_EQ(StrokeFontGlyphs[0x01].Count, 0);  // no glyph: nothing drawn, no advance
  EXPECT_EQ(StrokedTextWidth("\x01\x02", {1, 1, 1, 1}), 0);
}

TEST_F(GraphicsTest, FramesGoOutOnlyWhenThePictureChanged) {
  ASSERT_TRUE(InitGraph());
  ShowGraph();  // the black picture, whole
  ASSERT_EQ(Backend.FrameTimesMs.size(), 1u);
  SetSolidFill(0);
  Bar(0, 0, 639, 479);  // black over black changes nothing
  ShowGraph();
  EXPECT_EQ(Backend.FrameTimesMs.size(), 1u);
  SetColor(10);
  Line(5, 5, 20, 5);
  EXPECT_EQ((std::tuple{Graph.Screen.Changed.X1, Graph.Screen.Changed.Y1, Graph.Screen.Changed.X2,
                        Graph.Screen.Changed.Y2}),
            (std::tuple{5, 5, 20, 5}));
  ShowGraph();
  EXPECT_EQ(Backend.FrameTimesMs.size(), 2u);
  EXPECT_EQ(GetPixel(*Backend.LastFrame, 12, 5), 10);
  EXPECT_TRUE(Graph.Screen.Changed.Empty());
  CloseGraph();
  EXPECT_FALSE(Backend.GraphicsOn);
  EXPECT_TRUE(Console.RepaintAll);  // the text screen goes out whole
  ShowGraph();  // closed: nothing goes out
  EXPECT_EQ(Backend.FrameTimesMs.size(), 2u);
}

TEST_F(GraphicsTest, NoAdapterNoGraphics) {
  Backend.GraphicsAvailable = false;
  EXPECT_FALSE(InitGraph());
  EXPECT_FALSE(Graph.Open);
  EXPECT_EQ(Backend.GraphicsStarts, 0);
}
