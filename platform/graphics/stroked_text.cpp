/*
 * Measures and draws text from the stroke font tables. DrawStrokedText turns the placement into a
 * left edge and a baseline, then walks the bytes, scaling each glyph's points and joining them
 * with one-pixel lines. Measuring and drawing share the same scale and advance, so justified text
 * fits its measured width to within rounding.
 */
#include "platform/graphics/stroked_text.h"

#include <cmath>

#include "platform/graphics/raster.h"
#include "platform/graphics/stroke_font.h"

namespace {

// The cast keeps the fraction: 2 / 3 in integers would be 0. DivX must not be zero.
double ScaleX(const CharSize& s) { return static_cast<double>(s.MultX) / s.DivX; }
double ScaleY(const CharSize& s) { return static_cast<double>(s.MultY) / s.DivY; }

// Where char is signed, bytes above 127 would otherwise index before the table.
const StrokeGlyph& GlyphOf(char c) { return StrokeFontGlyphs[static_cast<unsigned char>(c)]; }

}  // namespace

int StrokedTextWidth(std::string_view mazovia, const CharSize& size) {
  int units = 0;
  for (char c : mazovia) units += GlyphOf(c).Right - GlyphOf(c).Left;
  return static_cast<int>(std::lround(units * ScaleX(size)));
}

int StrokedTextHeight(const CharSize& size) {
  return static_cast<int>(std::lround((StrokeFontBaseline - StrokeFontCapTop) * ScaleY(size)));
}

void DrawStrokedText(Framebuffer& fb, int x, int y, std::string_view mazovia,
                     const TextPlacement& placement, uint8_t colour) {
  const int width = StrokedTextWidth(mazovia, placement.Size);
  const int height = StrokedTextHeight(placement.Size);
  double left = x;
  if (placement.Horizontal == HorizontalJustify::Centre) left -= width / 2.0;
  if (placement.Horizontal == HorizontalJustify::Right) left -= width;
  double baseline = y;
  if (placement.Vertical == VerticalJustify::Centre) baseline += height / 2.0;
  if (placement.Vertical == VerticalJustify::Top) baseline += height;

  const double sx = ScaleX(placement.Size), sy = ScaleY(placement.Size);
  // The pen stays fractional and only points are rounded, so rounding errors don't add up along
  // the text.
  double pen = left;
  for (char c : mazovia) {
    const StrokeGlyph& g = GlyphOf(c);
    int lastX = 0, lastY = 0;
    for (int i = 0; i < g.Count; ++i) {
      const StrokePoint& p = StrokeFontPoints[g.First + i];
      const int px = static_cast<int>(std::lround(pen + (p.X - g.Left) * sx));
      const int py = static_cast<int>(std::lround(baseline + (p.Y - StrokeFontBaseline) * sy));
      if (p.Draw) DrawLine(fb, lastX, lastY, px, py, colour, 1);
      lastX = px;
      lastY = py;
    }
    pen += (g.Right - g.Left) * sx;
  }
}
