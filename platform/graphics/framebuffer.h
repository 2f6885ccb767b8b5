// The 640 x 480 16-colour picture of the graphics screens, and the part of it that
// changed since it was last shown (a frame is sent only when something changed).
#pragma once
#include <cstdint>

inline constexpr int GraphWidth = 640;
inline constexpr int GraphHeight = 480;

// Inclusive pixel bounds; empty while X2 < X1.
struct PixelRect {
  int X1 = 0, Y1 = 0, X2 = -1, Y2 = -1;
  bool Empty() const { return X2 < X1; }
  void Add(int x, int y) {
    if (Empty()) {
      X1 = X2 = x;
      Y1 = Y2 = y;
      return;
    }
    if (x < X1) X1 = x;
    if (x > X2) X2 = x;
    if (y < Y1) Y1 = y;
    if (y > Y2) Y2 = y;
  }
};

struct Framebuffer {
  uint8_t Pixels[GraphHeight][GraphWidth] = {};  // colour numbers 0..15
  PixelRect Changed;
};

// Points outside the picture are clipped.
inline void PutPixel(Framebuffer& fb, int x, int y, uint8_t colour) {
  if (x < 0 || y < 0 || x >= GraphWidth || y >= GraphHeight) return;
  uint8_t& p = fb.Pixels[y][x];
  if (p == colour) return;
  p = colour;
  fb.Changed.Add(x, y);
}

inline uint8_t GetPixel(const Framebuffer& fb, int x, int y) { return fb.Pixels[y][x]; }
