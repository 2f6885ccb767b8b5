#include "veltrax/kit/screen_kit.h"

#include <string>

#include "platform/clock.h"
#include "platform/codepage.h"
#include "platform/console.h"
#include "platform/keyboard.h"
#include "platform/speaker.h"

namespace {

SaverHook Saver = nullptr;

constexpr char Horizontal = '\xC4', Vertical = '\xB3';
constexpr char TopLeft = '\xDA', TopRight = '\xBF', BottomLeft = '\xC0', BottomRight = '\xD9';

void WriteRun(char c, int count) {
  if (count > 0) Write(std::string(static_cast<std::size_t>(count), c));
}

// The shared part of both boxes: colours, the side edges from the row under the top edge
// (from the first row of an open box), the interior.
void DrawBox(int x1, int y1, int x2, int y2, uint8_t fg, uint8_t bg, bool top, int blankToRow) {
  Window(x1, y1, x2, blankToRow);
  TextBackground(Black);
  ClrScr();
  Window(x1, y1, x2, y2);
  TextColor(Black);
  TextBackground(bg);
  ClrScr();
  TextColor(fg);
  // One column and two rows larger, so that writing the right-hand corners never scrolls.
  Window(x1, y1, x2 + 1, y2 + 2);
  const int width = x2 - x1;  // columns 2..width hold the edge lines
  int firstSide = 1;
  if (top) {
    GotoXY(1, 1);
    Write(std::string_view(&TopLeft, 1));
    WriteRun(Horizontal, width - 1);
    Write(std::string_view(&TopRight, 1));
    firstSide = 2;
  }
  for (int row = firstSide; row <= y2 - y1; ++row) {
    GotoXY(1, row);
    Write(std::string_view(&Vertical, 1));
    GotoXY(width + 1, row);
    Write(std::string_view(&Vertical, 1));
  }
  GotoXY(1, y2 - y1 + 1);
  Write(std::string_view(&BottomLeft, 1));
  WriteRun(Horizontal, width - 1);
  Write(std::string_view(&BottomRight, 1));
  if (x2 - x1 >= 2 && y2 - y1 >= 2) {
    Window(x1 + 1, y1 + 1, x2 - 1, y2 - 1);
    ClrScr();
  } else {
    Window(x1, y1, x2, y2);  // no interior: the edges stay as drawn
  }
}

void WriteKeyHelp(KeyHelp keys) {
  for (const auto& [key, meaning] : keys) {
    ColourOnBlack(Yellow);
    Write(key);
    ColourOnBlack(LightGreen);
    Write(meaning);
  }
}

}  // namespace

void ColourOnBlack(uint8_t colour) {
  TextColor(colour);
  TextBackground(Black);
}

void BlackOnColour(uint8_t colour) {
  TextColor(Black);
  TextBackground(colour);
}

void DrawFrame(int x1, int y1, int x2, int y2, uint8_t fg, uint8_t bg) {
  DrawBox(x1, y1, x2, y2, fg, bg, true, y2);
}

void DrawOpenFrame(int x1, int y1, int x2, int y2, uint8_t fg, uint8_t bg) {
  // The row under the box is blanked too, so a shorter drop-down replaces a taller one.
  DrawBox(x1, y1, x2, y2, fg, bg, false, y2 + 1 <= ScreenRows ? y2 + 1 : y2);
}

void ClearWorkArea() {
  Window(1, 4, 79, 23);
  ColourOnBlack(LightGreen);
  ClrScr();
}

void SetCursorVisible(bool on) {
  if (on) SetCursorType(12, 13);
  else SetCursorType(1, 0);
}

void SetSaverHook(SaverHook hook) { Saver = hook; }

bool WaitKeyOrSaver(bool saverEnabled, const std::string& homeDir) {
  bool result = false;
  // The saver moment is minute m0 + 1 at second s0 of the time the wait began: whole
  // seconds, one minute on. It recurs an hour later should the clock come back at once.
  const int64_t now = ClockSteadyMs();
  const int64_t intoSecond = ClockNow().Hundredths * 10;
  int64_t saverAt = now - intoSecond + 60000;
  for (;;) {
    if (!saverEnabled || !Saver) {
      WaitForKey(std::nullopt);  // false only without a keyboard: nothing to wait for then
      return result;
    }
    if (WaitForKey(saverAt)) return result;
    Saver(homeDir);
    result = true;
    saverAt += 3600000;
  }
}

void FailureBeep() { PlayTone(100, 200); }

void WriteMenuItem(std::string_view text, bool highlighted, uint8_t colour) {
  if (highlighted) BlackOnColour(LightGreen);
  else ColourOnBlack(colour);
  Write(text);
}

void DrawKeyHelp(KeyHelp keys, bool afterLineBreak) {
  ClearKeyHelp();
  if (afterLineBreak) WriteLn();
  WriteKeyHelp(keys);
}

void DrawKeyHelp(KeyHelp firstRow, KeyHelp secondRow) {
  ClearKeyHelp();
  WriteKeyHelp(firstRow);
  GotoXY(1, 2);
  WriteKeyHelp(secondRow);
}

void ClearKeyHelp() {
  Window(1, 24, 79, 25);
  ColourOnBlack(LightGreen);
  ClrScr();
}

void DrawMessageBox(int x1, int y1, int x2, int y2, BoxKind kind, std::string_view text) {
  if (kind == BoxKind::Error) DrawFrame(x1, y1, x2, y2, LightRed, Red);
  else DrawFrame(x1, y1, x2, y2, LightGreen, Green);
  TextColor(White);
  Write(text);
}

namespace {

// Blanks the box (black on black) and, when asked, writes a run of white '─' across
// its width on its bottom row, mending the edge of the box underneath.
void RemoveMessageBox(int x1, int y1, int x2, int y2, bool repairBottomEdge) {
  DrawFrame(x1, y1, x2, y2, Black, Black);
  if (!repairBottomEdge) return;
  Window(1, 1, 80, 25);
  GotoXY(x1, y2);
  ColourOnBlack(White);
  WriteRun(Horizontal, x2 - x1 + 1);
}

}  // namespace

void ShowMessageBox(int x1, int x2, BoxKind kind, std::string_view text, bool repairBottomEdge) {
  DrawMessageBox(x1, 21, x2, 23, kind, text);
  WaitAndDropKey();
  RemoveMessageBox(x1, 21, x2, 23, repairBottomEdge);
}
