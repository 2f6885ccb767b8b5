// The graphics screen as the DOS programs drove it: one program-wide picture with a
// drawing colour, a line thickness, a solid fill colour and a text placement, shown on
// the display while graphics are open. Coordinates are pixels from the top-left corner.
#pragma once
#include <cstdint>
#include <string_view>

#include "platform/graphics/framebuffer.h"
#include "platform/graphics/stroked_text.h"

struct GraphState {
  Framebuffer Screen;
  bool Open = false;
  uint8_t Colour = 15;
  int Thickness = 1;  // lines are always solid
  uint8_t FillColour = 15;  // fills are always solid
  TextPlacement Text;
};

extern GraphState Graph;

// Starts graphics on the display, the picture black and the settings at their defaults.
// False, with nothing changed, when the display can't show a picture: no graphics adapter.
bool InitGraph();
// Back to the text screen; the caller's text comes back whole with its next present.
void CloseGraph();
// The largest x and y (639 and 479).
int GetMaxX();
int GetMaxY();

void SetColor(uint8_t colour);
void SetLineThickness(int thickness);
void SetSolidFill(uint8_t colour);
void Line(int x1, int y1, int x2, int y2);
void Circle(int x, int y, int radius);
// Filled with the fill colour and outlined in the drawing colour.
void FillEllipse(int x, int y, int xRadius, int yRadius);
void Bar(int x1, int y1, int x2, int y2);
// Fills, with the fill colour, the region round (x, y) enclosed by the border colour.
void FloodFill(int x, int y, uint8_t border);

void SetTextJustify(HorizontalJustify horizontal, VerticalJustify vertical);
void SetUserCharSize(int multX, int divX, int multY, int divY);
// Mazovia text in the stroked font, in the drawing colour.
void OutTextXY(int x, int y, std::string_view mazovia);

// Sends the picture to the display when something in it changed since it was last shown;
// true when it did.
bool ShowGraph();
