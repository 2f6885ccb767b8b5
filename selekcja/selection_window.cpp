#include "selekcja/selection_window.h"

#include "platform/console.h"
#include "selekcja/colours.h"
#include "selekcja/texts.h"

namespace {
constexpr int Left = 3, Top = 13, Right = 76, Bottom = 21;
}  // namespace

void DrawSelectionWindow() {
  TextBackground(Black);
  TextColor(White);
  Window(Left, Top, Right, Bottom);
  ClrScr();
  // Drawn with the whole screen as the window, so that the last corner does not scroll.
  Window(1, 1, ScreenColumns, ScreenRows);
  GotoXY(Left, Top);
  Write(FrameTop);
  for (int y = Top + 1; y < Bottom; ++y) {
    GotoXY(Left, y);
    Write(FrameSide);
    GotoXY(Right, y);
    Write(FrameSide);
  }
  GotoXY(Left, Bottom);
  Write(FrameBottom);
  Window(Left + 1, Top + 1, Right - 1, Bottom - 1);
  TextColor(LightGrey);
}

void LeaveSelectionWindow() {
  Window(1, 1, ScreenColumns, ScreenRows);
  GotoXY(1, Bottom + 1);
  LeaveScreen();
}
