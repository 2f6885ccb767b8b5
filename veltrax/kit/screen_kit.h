// The handful of drawing operations and conventions every screen of VELTRAX uses.
#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

// Colour numbers of the text-mode palette.
enum Colour : uint8_t {
  Black = 0, Green = 2, Cyan = 3, Red = 4, LightGrey = 7, DarkGrey = 8, LightBlue = 9,
  LightGreen = 10, LightRed = 12, Yellow = 14, White = 15,
};

void ColourOnBlack(uint8_t colour);
void BlackOnColour(uint8_t colour);
// A single-line box; leaves the output window at its interior, cleared, fg on bg.
void DrawFrame(int x1, int y1, int x2, int y2, uint8_t fg, uint8_t bg);
// The same box open at the top, for drop-downs hanging from the menu bar.
void DrawOpenFrame(int x1, int y1, int x2, int y2, uint8_t fg, uint8_t bg);
// Output window := columns 1-79, rows 4-23, light green on black, cleared.
void ClearWorkArea();
void SetCursorVisible(bool on);
// Waits until a key is available (not reading it); runs the clock saver one whole
// minute after the wait began. True when the saver ran.
bool WaitKeyOrSaver(bool saverEnabled, const std::string& homeDir);
// The clock saver; filled by the graphics screens (tests put a fake here). It returns
// when a key is available. Without a hook the saver moment passes unnoticed.
using SaverHook = void (*)(const std::string& homeDir);
void SetSaverHook(SaverHook hook);
// 100 Hz for 200 ms, then silence.
void FailureBeep();

// A menu or list line: highlighted black on light green, else in its own colour.
void WriteMenuItem(std::string_view text, bool highlighted, uint8_t colour);

// Key-help line on rows 24-25: key names yellow, meanings light green. After a line
// break the help stands on row 25 alone.
using KeyHelp = std::initializer_list<std::pair<std::string_view, std::string_view>>;
void DrawKeyHelp(KeyHelp keys, bool afterLineBreak = false);
// Help in two rows, the second one from the start of row 25.
void DrawKeyHelp(KeyHelp firstRow, KeyHelp secondRow);
// Rows 24-25 blanked, as a form leaves them.
void ClearKeyHelp();

enum class BoxKind { Error, Confirmation };
// A message box: errors light red frame on red, confirmations light green on green,
// the text white inside it.
void DrawMessageBox(int x1, int y1, int x2, int y2, BoxKind kind, std::string_view text);
// The whole convention on rows 21-23: draw, wait for a key and read it, remove.
void ShowMessageBox(int x1, int x2, BoxKind kind, std::string_view text, bool repairBottomEdge);
