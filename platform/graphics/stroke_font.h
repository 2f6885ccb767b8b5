// The stroked font built into the program: for each Mazovia byte a glyph of pen strokes in
// font units (x to the right, y downwards), generated at build time from the Hershey font
// data (see HERSHEY_FONTS.txt for its acknowledgement).
#pragma once
#include <cstdint>

struct StrokePoint {
  int8_t X = 0, Y = 0;
  bool Draw = false;  // false: the pen is lifted and moved here
};

struct StrokeGlyph {
  int8_t Left = 0, Right = 0;  // the glyph's extent: its advance is Right - Left
  uint16_t First = 0, Count = 0;  // its points in StrokeFontPoints
};

// Bytes without a glyph of their own have Left = Right = 0 and no points.
extern const StrokeGlyph StrokeFontGlyphs[256];
extern const StrokePoint StrokeFontPoints[];
// Where the capitals begin and end (the top of "H" and its baseline), in font units.
extern const int StrokeFontCapTop;
extern const int StrokeFontBaseline;
