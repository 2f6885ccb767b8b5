// Text in the built-in stroked font: scaled by the user character size, placed by the
// justification on its point.
#pragma once
#include <cstdint>
#include <string_view>

#include "platform/graphics/framebuffer.h"

enum class HorizontalJustify { Left, Centre, Right };
enum class VerticalJustify { Bottom, Centre, Top };  // the baseline, the middle or the top of the capitals

// Font units to pixels: multX / divX across, multY / divY down (1 / 1 is the font's own size).
struct CharSize {
  int MultX = 1, DivX = 1, MultY = 1, DivY = 1;
};

struct TextPlacement {
  HorizontalJustify Horizontal = HorizontalJustify::Left;
  VerticalJustify Vertical = VerticalJustify::Top;
  CharSize Size;
};

// Width and capital height in pixels of Mazovia text at that size.
int StrokedTextWidth(std::string_view mazovia, const CharSize& size);
int StrokedTextHeight(const CharSize& size);
void DrawStrokedText(Framebuffer& fb, int x, int y, std::string_view mazovia,
                     const TextPlacement& placement, uint8_t colour);
