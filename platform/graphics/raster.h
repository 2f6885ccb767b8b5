// Lines, circles, ellipses, bars and flood fill on a framebuffer, drawn as the graphics
// library of the DOS programs drew them: a thick line is its thin line repeated one pixel
// to either side across its main direction, a thick curve a band round its radius.
#pragma once
#include <cstdint>

#include "platform/graphics/framebuffer.h"

void DrawLine(Framebuffer& fb, int x1, int y1, int x2, int y2, uint8_t colour, int thickness);
// The outline of an ellipse round (cx, cy) with half-axes rx, ry (a circle when equal).
void DrawEllipseOutline(Framebuffer& fb, int cx, int cy, int rx, int ry, uint8_t colour,
                        int thickness);
void FillEllipseArea(Framebuffer& fb, int cx, int cy, int rx, int ry, uint8_t colour);
// The rectangle between two corners, both included.
void FillRect(Framebuffer& fb, int x1, int y1, int x2, int y2, uint8_t colour);
// Fills the region round (x, y) that pixels of the border colour enclose (neighbours across
// edges only, so a diagonal chain of border pixels holds the fill). Nothing happens when
// (x, y) lies outside the picture or on the border colour itself.
void FillRegion(Framebuffer& fb, int x, int y, uint8_t border, uint8_t colour);
