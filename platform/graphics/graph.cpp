/*
 * Keeps one graphics screen in memory and draws into it with the current colours, thickness and
 * text settings. InitGraph starts the backend and resets that state; the drawing calls change only
 * the Framebuffer, and nothing reaches the display until ShowGraph hands it over. CloseGraph ends
 * the graphics mode.
 */
#include "platform/graphics/graph.h"

#include <cstring>

#include "platform/console.h"
#include "platform/graphics/raster.h"
#include "platform/screen_backend.h"

GraphState Graph;

bool InitGraph() {
  ScreenBackend* b = ActiveScreenBackend();
  // A refusal comes before any change to Graph, so the state stays as it was.
  if (!b || !b->StartGraphics()) return false;
  std::memset(Graph.Screen.Pixels, 0, sizeof Graph.Screen.Pixels);
  // The display starts from nothing: the first picture goes out whole.
  Graph.Screen.Changed = {0, 0, GraphWidth - 1, GraphHeight - 1};
  Graph.Open = true;
  Graph.Colour = 15;
  Graph.Thickness = 1;
  Graph.FillColour = 15;
  Graph.Text = TextPlacement{};
  return true;
}

void CloseGraph() {
  // Makes a second call harmless: the backend's graphics mode is ended once for each successful
  // start.
  if (!Graph.Open) return;
  Graph.Open = false;
  if (ScreenBackend* b = ActiveScreenBackend()) b->EndGraphics();
  InvalidateScreen();
}

int GetMaxX() { return GraphWidth - 1; }
int GetMaxY() { return GraphHeight - 1; }

// Keeps the colour within the 0..15 a Framebuffer pixel holds: 17 becomes 1.
void SetColor(uint8_t colour) { Graph.Colour = colour & 0x0F; }
void SetLineThickness(int thickness) { Graph.Thickness = thickness; }
void SetSolidFill(uint8_t colour) { Graph.FillColour = colour & 0x0F; }

void Line(int x1, int y1, int x2, int y2) {
  DrawLine(Graph.Screen, x1, y1, x2, y2, Graph.Colour, Graph.Thickness);
}

void Circle(int x, int y, int radius) {
  DrawEllipseOutline(Graph.Screen, x, y, radius, radius, Graph.Colour, Graph.Thickness);
}

void FillEllipse(int x, int y, int xRadius, int yRadius) {
  // The inside goes first, so that the outline is drawn over its edge and stays whole.
  FillEllipseArea(Graph.Screen, x, y, xRadius, yRadius, Graph.FillColour);
  DrawEllipseOutline(Graph.Screen, x, y, xRadius, yRadius, Graph.Colour, Graph.Thickness);
}

void Bar(int x1, int y1, int x2, int y2) { FillRect(Graph.Screen, x1, y1, x2, y2, Graph.FillColour); }

void FloodFill(int x, int y, uint8_t border) {
  FillRegion(Graph.Screen, x, y, border & 0x0F, Graph.FillColour);
}

void SetTextJustify(HorizontalJustify horizontal, VerticalJustify vertical) {
  Graph.Text.Horizontal = horizontal;
  Graph.Text.Vertical = vertical;
}

void SetUserCharSize(int multX, int divX, int multY, int divY) {
  // Zero or negative factors leave the previous size in force, so the stored divisors are always
  // positive once set here.
  if (multX <= 0 || divX <= 0 || multY <= 0 || divY <= 0) return;
  Graph.Text.Size = {multX, divX, multY, divY};
}

void OutTextXY(int x, int y, std::string_view mazovia) {
  DrawStrokedText(Graph.Screen, x, y, mazovia, Graph.Text, Graph.Colour);
}

bool ShowGraph() {
  // False tells the caller that no frame was due.
  if (!Graph.Open || Graph.Screen.Changed.Empty()) return false;
  if (ScreenBackend* b = ActiveScreenBackend()) b->PresentGraphics(Graph.Screen);
  // Cleared only after the hand-over, because the changed rectangle travels inside the
  // Framebuffer. From here on Changed gathers the pixels of the next frame.
  Graph.Screen.Changed = {};
  return true;
}
