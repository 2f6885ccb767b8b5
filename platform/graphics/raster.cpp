/*
 * Turns shapes into single PutPixel calls on a framebuffer. Thick lines are built from ThinLine,
 * and both ellipse functions test each pixel of a bounding box with Inside. FillRegion instead
 * reads the picture back and works through a stack of seeds, filling one horizontal span for each.
 * Nothing is kept between calls.
 */
#include "platform/graphics/raster.h"

#include <algorithm>
#include <cstdlib>
#include <utility>
#include <vector>

namespace {

void ThinLine(Framebuffer& fb, int x1, int y1, int x2, int y2, uint8_t colour) {
  const int dx = std::abs(x2 - x1), sx = x1 < x2 ? 1 : -1;
  const int dy = -std::abs(y2 - y1), sy = y1 < y2 ? 1 : -1;
  // err weighs the x steps against the y steps, with dy held negative. From (0,0) to (4,2) it
  // starts at 4 - 2 = 2 and the pixels are (0,0), (1,1), (2,1), (3,2), (4,2).
  int err = dx + dy;
  for (;;) {
    PutPixel(fb, x1, y1, colour);
    if (x1 == x2 && y1 == y2) return;
    const int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x1 += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y1 += sy;
    }
  }
}

// Whether the pixel centre (dx, dy) from the centre lies within half-axes a, b.
bool Inside(int dx, int dy, double a, double b) {
  // Half-axes of zero or less contain nothing, which avoids dividing by zero and leaves a small,
  // thick outline without a hole.
  if (a <= 0 || b <= 0) return false;
  return (dx / a) * (dx / a) + (dy / b) * (dy / b) <= 1.0;
}

}  // namespace

void DrawLine(Framebuffer& fb, int x1, int y1, int x2, int y2, uint8_t colour, int thickness) {
  const bool mostlyHorizontal = std::abs(x2 - x1) >= std::abs(y2 - y1);
  for (int offset = -(thickness / 2); offset <= thickness / 2; ++offset) {
    if (mostlyHorizontal) ThinLine(fb, x1, y1 + offset, x2, y2 + offset, colour);
    else ThinLine(fb, x1 + offset, y1, x2 + offset, y2, colour);
  }
}

void DrawEllipseOutline(Framebuffer& fb, int cx, int cy, int rx, int ry, uint8_t colour,
                        int thickness) {
  // The band between the radii less and more half the thickness.
  const double half = thickness / 2.0;
  // Radius 160 with thickness 3 gives half-axes 161.5 and 158.5, so along an axis the pixels at
  // 159 to 161 are drawn.
  const double outerX = rx + half, outerY = ry + half, innerX = rx - half, innerY = ry - half;
  const int reachX = rx + thickness, reachY = ry + thickness;
  for (int dy = -reachY; dy <= reachY; ++dy)
    for (int dx = -reachX; dx <= reachX; ++dx)
      if (Inside(dx, dy, outerX, outerY) && !Inside(dx, dy, innerX, innerY))
        PutPixel(fb, cx + dx, cy + dy, colour);
}

void FillEllipseArea(Framebuffer& fb, int cx, int cy, int rx, int ry, uint8_t colour) {
  for (int dy = -ry; dy <= ry; ++dy)
    for (int dx = -rx; dx <= rx; ++dx)
      if (Inside(dx, dy, rx + 0.5, ry + 0.5)) PutPixel(fb, cx + dx, cy + dy, colour);
}

void FillRect(Framebuffer& fb, int x1, int y1, int x2, int y2, uint8_t colour) {
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  // Clipping comes after the corners are ordered; a rectangle wholly outside ends with its start
  // past its end, and the loops draw nothing.
  x1 = std::max(x1, 0);
  y1 = std::max(y1, 0);
  x2 = std::min(x2, GraphWidth - 1);
  y2 = std::min(y2, GraphHeight - 1);
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x) PutPixel(fb, x, y, colour);
}

void FillRegion(Framebuffer& fb, int x, int y, uint8_t border, uint8_t colour) {
  auto open = [&](int px, int py) { return GetPixel(fb, px, py) != border; };
  if (x < 0 || y < 0 || x >= GraphWidth || y >= GraphHeight || !open(x, y)) return;
  // Pixels already filled are remembered apart from their colour, so that a region that
  // holds the fill colour already is still crossed and the fill always ends.
  std::vector<bool> done(static_cast<std::size_t>(GraphWidth) * GraphHeight, false);
  auto isDone = [&](int px, int py) { return done[static_cast<std::size_t>(py) * GraphWidth + px]; };
  std::vector<std::pair<int, int>> seeds{{x, y}};
  while (!seeds.empty()) {
    auto [sx, sy] = seeds.back();
    seeds.pop_back();
    // A pixel can be queued from the row above and the row below, so a seed may already be filled
    // when it is popped.
    if (isDone(sx, sy)) continue;
    int left = sx, right = sx;
    while (left > 0 && open(left - 1, sy) && !isDone(left - 1, sy)) --left;
    while (right < GraphWidth - 1 && open(right + 1, sy) && !isDone(right + 1, sy)) ++right;
    for (int px = left; px <= right; ++px) {
      done[static_cast<std::size_t>(sy) * GraphWidth + px] = true;
      PutPixel(fb, px, sy, colour);
    }
    for (int ny : {sy - 1, sy + 1}) {
      if (ny < 0 || ny >= GraphHeight) continue;
      bool inRun = false;
      for (int px = left; px <= right; ++px) {
        const bool fillable = open(px, ny) && !isDone(px, ny);
        // Only the first pixel of each run is queued, since the span search finds the rest: under
        // a span 2 to 9 with 3 to 5 and 8 to 9 fillable, the seeds are 3 and 8.
        if (fillable && !inRun) seeds.push_back({px, ny});
        inRun = fillable;
      }
    }
  }
}
