/*
 * Keeps the text screen in one global cell array and hands it to the installed backend. On a full
 * or shared screen, drawing changes only Console and marks the written cells in Touched, until
 * PresentScreen passes the state on and clears the marks. In line mode Write sends its text
 * straight out instead, and clearing does nothing. Window and cursor are held as absolute 1-based
 * positions, so array indexes are one lower.
 */
#include "platform/console.h"

#include <cstdio>
#include <string>

#include "platform/speaker.h"

ConsoleState Console;

namespace {

// Not owned; null means that no backend is installed, so test it before a call.
ScreenBackend* DefaultBackend = nullptr;

// Line mode without a backend (never in the programs, which install one): plain bytes.
void WriteLinePlain(std::string_view text) {
  std::fwrite(text.data(), 1, text.size(), stdout);
}

// Doesn't check its position: callers pass cells inside the window. The cell takes the current
// colours, so blanks are coloured too.
void PutCell(int x, int y, uint8_t ch) {
  Cell& c = Console.Cells[y - 1][x - 1];
  c.Char = ch;
  c.Attr = Console.TextAttr;
  Console.Touched[y - 1][x - 1] = true;
}

// Goes from the top down, so each row is read before it is overwritten. Colours move with their
// characters, cells outside the window stay, and the freed bottom row takes the current colours. A
// window one row high is just blanked.
void ScrollWindowUp() {
  for (int y = Console.WindMinY; y < Console.WindMaxY; ++y)
    for (int x = Console.WindMinX; x <= Console.WindMaxX; ++x) {
      Console.Cells[y - 1][x - 1] = Console.Cells[y][x - 1];
      Console.Touched[y - 1][x - 1] = true;
    }
  for (int x = Console.WindMinX; x <= Console.WindMaxX; ++x) PutCell(x, Console.WindMaxY, ' ');
}

// Leaves the column alone; going back to the left edge is up to CR or the wrap.
void NewLine() {
  if (Console.CursorY < Console.WindMaxY) ++Console.CursorY;
  else ScrollWindowUp();
}

void WriteByteOnScreen(uint8_t b) {
  switch (b) {
    case 0x07:
      Sound(800);
      NoSound();
      return;
    case 0x08:
      // Only moves the cursor: the character there stays, and the left edge of the window stops
      // it.
      if (Console.CursorX > Console.WindMinX) --Console.CursorX;
      return;
    case 0x0A:
      NewLine();
      return;
    case 0x0D:
      Console.CursorX = Console.WindMinX;
      return;
    default:
      break;
  }
  PutCell(Console.CursorX, Console.CursorY, b);
  // Wraps at once, not at the next character. In a full-screen window a glyph written at column 80
  // of row 25 therefore scrolls the screen and leaves the cursor at column 1 of row 25.
  if (++Console.CursorX > Console.WindMaxX) {
    Console.CursorX = Console.WindMinX;
    NewLine();
  }
}

}  // namespace

ScreenBackend* ActiveScreenBackend() { return DefaultBackend; }
void SetScreenBackend(ScreenBackend* backend) { DefaultBackend = backend; }

void ResetConsole() { Console = ConsoleState{}; }

// The order matters: ClrScr does nothing while the mode is Line, fills with TextAttr and clears
// only the current window, so all three are set before it.
void EnterTextMode() {
  Console.Mode = ScreenMode::Full;
  if (DefaultBackend) DefaultBackend->SetMode(ScreenMode::Full);
  Console.TextAttr = 0x07;
  Window(1, 1, ScreenColumns, ScreenRows);
  ClrScr();
  Console.RepaintAll = true;
}

// Dropping the old marks and the full repaint leaves only cells written from now on to be sent, so
// the picture already shown isn't covered by this program's own array.
void EnterSharedScreen() {
  Console.Mode = ScreenMode::Shared;
  for (auto& row : Console.Touched)
    for (bool& t : row) t = false;
  if (DefaultBackend) DefaultBackend->SetMode(ScreenMode::Shared);
  Console.RepaintAll = false;
}

void LeaveScreen() {
  // Must come before the mode changes, as PresentScreen in line mode doesn't clear the marks or
  // the repaint flag.
  if (Console.Mode != ScreenMode::Line) PresentScreen();
  Console.Mode = ScreenMode::Line;
  if (DefaultBackend) DefaultBackend->SetMode(ScreenMode::Line);
}

void Window(int x1, int y1, int x2, int y2) {
  // A window that doesn't fit is ignored as a whole, and the old window and cursor stay.
  if (x1 < 1 || y1 < 1 || x2 > ScreenColumns || y2 > ScreenRows || x1 > x2 || y1 > y2) return;
  Console.WindMinX = x1;
  Console.WindMinY = y1;
  Console.WindMaxX = x2;
  Console.WindMaxY = y2;
  Console.CursorX = x1;
  Console.CursorY = y1;
}

void ClrScr() {
  if (Console.Mode == ScreenMode::Line) return;
  for (int y = Console.WindMinY; y <= Console.WindMaxY; ++y)
    for (int x = Console.WindMinX; x <= Console.WindMaxX; ++x) PutCell(x, y, ' ');
  Console.CursorX = Console.WindMinX;
  Console.CursorY = Console.WindMinY;
}

void ClrEol() {
  if (Console.Mode == ScreenMode::Line) return;
  for (int x = Console.CursorX; x <= Console.WindMaxX; ++x) PutCell(x, Console.CursorY, ' ');
}

void GotoXY(int x, int y) {
  // Window position to screen position: with WindMinX 10, x = 5 is column 14. A target outside the
  // window leaves the cursor where it was.
  int ax = Console.WindMinX + x - 1, ay = Console.WindMinY + y - 1;
  if (x < 1 || y < 1 || ax > Console.WindMaxX || ay > Console.WindMaxY) return;
  Console.CursorX = ax;
  Console.CursorY = ay;
}

int WhereX() { return Console.CursorX - Console.WindMinX + 1; }
int WhereY() { return Console.CursorY - Console.WindMinY + 1; }

void TextColor(uint8_t colour) {
  Console.TextAttr = static_cast<uint8_t>((Console.TextAttr & 0xF0) | (colour & 0x0F));
}

void TextBackground(uint8_t colour) {
  // The screen runs with bright backgrounds instead of blinking, so all 16 colours stay.
  Console.TextAttr = static_cast<uint8_t>((Console.TextAttr & 0x0F) | ((colour & 0x0F) << 4));
}

void SetCursorType(uint8_t startLine, uint8_t endLine) {
  Console.CursorStart = startLine;
  Console.CursorEnd = endLine;
}

void Write(std::string_view mazovia) {
  if (Console.Mode == ScreenMode::Line) {
    if (DefaultBackend) DefaultBackend->WriteLine(mazovia, Console.TextAttr);
    else WriteLinePlain(mazovia);
    return;
  }
  for (char ch : mazovia) WriteByteOnScreen(static_cast<uint8_t>(ch));
}

void Write(long number) { Write(std::to_string(number)); }

void WriteAsTeletype(std::string_view mazovia) {
  if (Console.Mode == ScreenMode::Line) {
    Write(mazovia);
    return;
  }
  // Wrap and scroll follow the window's limits, so these are widened to the whole screen for the
  // loop and then put back. The cursor is put back too, so two calls in a row start at the same
  // cell.
  const int x1 = Console.WindMinX, y1 = Console.WindMinY, x2 = Console.WindMaxX, y2 = Console.WindMaxY;
  const int cursorX = Console.CursorX, cursorY = Console.CursorY;
  Console.WindMinX = 1;
  Console.WindMinY = 1;
  Console.WindMaxX = ScreenColumns;
  Console.WindMaxY = ScreenRows;
  for (char ch : mazovia) WriteByteOnScreen(static_cast<uint8_t>(ch));
  Console.WindMinX = x1;
  Console.WindMinY = y1;
  Console.WindMaxX = x2;
  Console.WindMaxY = y2;
  Console.CursorX = cursorX;
  Console.CursorY = cursorY;
}

void WriteLn(std::string_view mazovia) {
  Write(mazovia);
  // Line output goes to a Linux terminal or file, where a line ends with LF alone.
  Write(Console.Mode == ScreenMode::Line ? "\n" : "\r\n");
}

void PresentScreen() {
  if (Console.Mode == ScreenMode::Line) {
    std::fflush(stdout);
    if (DefaultBackend) DefaultBackend->Present(Console);  // the cursor's visibility
    return;
  }
  if (DefaultBackend) DefaultBackend->Present(Console);
  // Cleared only after Present, which gets the marks as part of Console.
  for (auto& row : Console.Touched)
    for (bool& t : row) t = false;
  Console.RepaintAll = false;
}

void InvalidateScreen() { Console.RepaintAll = true; }

bool HaveKeyboard() { return DefaultBackend && DefaultBackend->HasKeyboard(); }

// Stops at the right edge, so the result can be shorter than length. The caller must keep row
// within 1 to 25 and column at 1 or more.
std::string ScreenText(int row, int column, int length) {
  std::string out;
  for (int x = column; x < column + length && x <= ScreenColumns; ++x)
    out += static_cast<char>(Console.Cells[row - 1][x - 1].Char);
  return out;
}

uint8_t ScreenAttr(int row, int column) { return Console.Cells[row - 1][column - 1].Attr; }
