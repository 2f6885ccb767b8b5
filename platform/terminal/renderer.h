// The cell array to terminal bytes: only what the terminal doesn't show yet, with
// absolute cursor moves where the next cell isn't the one after the last written and
// SGR only where the attribute changes. Pure: the caller writes the bytes.
#pragma once
#include <string>

#include "platform/console.h"
#include "platform/terminal/colours.h"

struct RendererState {
  Cell Sent[ScreenRows][ScreenColumns];
  bool Known[ScreenRows][ScreenColumns] = {};  // the terminal shows Sent there
  bool Owned[ScreenRows][ScreenColumns] = {};  // shared screen: the program wrote there
  int Row = 0, Column = 0;                     // the terminal's cursor; 0: not known
  int Attr = UnknownAttr;
  int CursorShown = -1;  // -1: not known
  bool Forgotten = true;  // nothing of the terminal known: a clear screen costs nothing
  // The terminal erases with the current background (terminfo's bce): blank runs and a
  // whole new screen are erased instead of written blank by blank.
  bool BackColourErase = false;
};

// Nothing of the terminal is known any more (a new screen, a clear, a child, a stop).
void ForgetTerminal(RendererState& state);
// Drawing onto another program's screen starts with no cell of our own.
void StartSharedScreen(RendererState& state);

// Bytes that bring the terminal to the console's cells and cursor. Full mode: every
// changed cell (every cell after RepaintAll); Shared mode: only cells the program wrote.
std::string RenderScreen(RendererState& state, const ConsoleState& console, PaletteMode palette);

// An absolute move of the terminal's cursor (1-based, row first).
void AppendCursorMove(std::string& out, int row, int column);

// The whole terminal for a size it can't show 80 x 25 in (UTF-8 text, centred).
std::string RenderTooSmall(int columns, int rows);
