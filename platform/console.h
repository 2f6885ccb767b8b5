// The text screen: an 80 x 25 array of cells with an output window, colours, cursor
// and cursor shape, and the CRT-style operations the programs use. Coordinates are
// 1-based, column first; window positions are relative to the window's top-left.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/screen_backend.h"

inline constexpr int ScreenColumns = 80;
inline constexpr int ScreenRows = 25;

struct Cell {
  uint8_t Char = ' ';
  uint8_t Attr = 0x07;  // low nibble text colour, high nibble background
  bool operator==(const Cell&) const = default;
};

struct ConsoleState {
  Cell Cells[ScreenRows][ScreenColumns];
  bool Touched[ScreenRows][ScreenColumns] = {};  // written since the last Present
  int WindMinX = 1, WindMinY = 1, WindMaxX = ScreenColumns, WindMaxY = ScreenRows;
  int CursorX = 1, CursorY = 1;  // absolute screen position
  uint8_t TextAttr = 0x07;
  uint8_t CursorStart = 6, CursorEnd = 7;  // scan lines; start > end hides the cursor
  ScreenMode Mode = ScreenMode::Line;
  bool RepaintAll = true;  // the next Present sends every cell
};

extern ConsoleState Console;

// A fresh console (tests start from it); the backend is not touched.
void ResetConsole();

// Full-screen text mode 80 x 25 (TextMode of the CRT unit): window = whole screen,
// light grey on black, screen cleared.
void EnterTextMode();
// Drawing onto a screen shown by the program that started this one (nothing cleared).
void EnterSharedScreen();
// Back to line output at the terminal's cursor.
void LeaveScreen();

void Window(int x1, int y1, int x2, int y2);
void ClrScr();
void ClrEol();
void GotoXY(int x, int y);
int WhereX();
int WhereY();
void TextColor(uint8_t colour);       // 0..15
void TextBackground(uint8_t colour);  // 0..15 (bright backgrounds, no blinking)
void SetCursorType(uint8_t startLine, uint8_t endLine);

// Write with wrap and scroll inside the window. BEL sounds, BS backs up, CR and LF
// move; every other byte is a glyph.
void Write(std::string_view mazovia);
void Write(long number);
// What a child program writes while this program's screen is up, as the BIOS teletype
// showed it: at the cursor, over the whole screen (scrolling only at its bottom row),
// whatever the output window; the window and the cursor stay as they were.
void WriteAsTeletype(std::string_view mazovia);
// Ends the line with CR LF on the screen, with LF alone in line mode (stdout).
void WriteLn(std::string_view mazovia = {});

// False when no key can come from anywhere: the program has no terminal, and its standard
// input is no pipe or file of keys either.
bool HaveKeyboard();

// Sends what changed to the display (done before every key wait).
void PresentScreen();
// The next PresentScreen sends the whole screen (after a child program drew on it).
void InvalidateScreen();

// Reading the cell array (tests and the renderer).
std::string ScreenText(int row, int column, int length);  // Mazovia bytes
uint8_t ScreenAttr(int row, int column);
