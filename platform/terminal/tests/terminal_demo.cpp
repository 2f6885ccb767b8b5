// A small program on the terminal backend for the tests in a real terminal:
//   terminal_demo line    coloured lines, then the codes of the keys until Esc or "q"
//   terminal_demo full    a framed screen with Polish letters; the codes of two keys
//   terminal_demo shared  draws a box onto the screen shown now, waits for a key
//   terminal_demo abort   enters the screen, waits for a key and aborts
//   terminal_demo overflow  the same, then overflows its stack
//   terminal_demo escape  a line holding an ESC byte
//   terminal_demo parent  a full screen that runs "shared", then "line" with the terminal
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/child.h"
#include "platform/codepage.h"
#include "platform/console.h"
#include "platform/dos.h"
#include "platform/keyboard.h"
#include "platform/terminal/terminal.h"

namespace {

std::string KeyCodes(int count) {
  std::string codes;
  for (int i = 0; i < count; ++i) {
    uint8_t k = ReadKey();
    if (!codes.empty()) codes += ' ';
    codes += std::to_string(k);
    if (k == 0) codes += ',' + std::to_string(ReadKey());
  }
  return codes;
}

void DrawBox(int x1, int y1, int x2, int y2) {
  GotoXY(x1, y1);
  Write("\xda");
  for (int x = x1 + 1; x < x2; ++x) Write("\xc4");
  Write("\xbf");
  for (int y = y1 + 1; y < y2; ++y) {
    GotoXY(x1, y);
    Write("\xb3");
    GotoXY(x2, y);
    Write("\xb3");
  }
  GotoXY(x1, y2);
  Write("\xc0");
  for (int x = x1 + 1; x < x2; ++x) Write("\xc4");
  Write("\xd9");
}

int Line() {
  TextColor(14);
  WriteLn("Zażółć gęślą jaźń"_mz);
  TextColor(7);
  WriteLn("gotowy");
  for (;;) {
    uint8_t k = ReadKey();
    std::string code = std::to_string(k);
    if (k == 0) code += ',' + std::to_string(ReadKey());
    WriteLn("klawisz " + code);
    if (k == 27 || k == 'q') return 0;
  }
}

int Full() {
  EnterTextMode();
  SetCursorType(1, 0);
  TextColor(15);
  DrawBox(1, 1, 79, 25);
  GotoXY(3, 2);
  TextColor(10);
  Write("Zażółć gęślą jaźń ĄĆĘŁŃÓŚŹŻ"_mz);
  GotoXY(3, 4);
  TextColor(0);
  TextBackground(10);
  Write(" pasek "_mz);
  TextBackground(0);
  TextColor(14);
  GotoXY(3, 6);
  Write("Naciśnij dwa klawisze"_mz);
  std::string codes = KeyCodes(2);
  GotoXY(3, 8);
  Write("klawisze " + codes);
  KeyCodes(1);
  LeaveScreen();
  TextColor(7);
  WriteLn("koniec " + codes);
  return 0;
}

int Shared() {
  EnterSharedScreen();
  TextColor(15);
  DrawBox(10, 5, 40, 9);
  GotoXY(12, 7);
  TextColor(14);
  Write("wspólny ekran"_mz);
  KeyCodes(1);
  LeaveScreen();
  return 0;
}

// Deeper than any stack (the limit is never reached); the frames can't be folded away.
int Recurse(long depth) {
  volatile char frame[1024];
  frame[0] = static_cast<char>(depth);
  if (depth > (1L << 40)) return frame[0];
  return Recurse(depth + 1) + frame[0];
}

int FailAfterKey(bool overflow) {
  EnterTextMode();
  SetCursorType(1, 0);
  GotoXY(3, 3);
  Write("zaraz błąd"_mz);
  KeyCodes(1);
  if (overflow) return Recurse(0);
  std::abort();
}

int Parent() {
  EnterTextMode();
  SetCursorType(1, 0);
  GotoXY(3, 2);
  TextColor(10);
  Write("rodzic"_mz);
  RunChildProgram(ExecutablePath(), {"shared"}, ChildScreen::Shared);
  GotoXY(3, 3);
  Write("po wspólnym"_mz);
  KeyCodes(1);
  RunChildProgram(ExecutablePath(), {"line"}, ChildScreen::Terminal);
  GotoXY(3, 4);
  Write("po terminalu"_mz);
  KeyCodes(1);
  LeaveScreen();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  InstallTerminal();
  std::string_view mode = argc > 1 ? argv[1] : "line";
  if (mode == "full") return Full();
  if (mode == "shared") return Shared();
  if (mode == "abort") return FailAfterKey(false);
  if (mode == "overflow") return FailAfterKey(true);
  if (mode == "parent") return Parent();
  if (mode == "escape") {
    WriteLn("przed\x1b[2Jpo");
    return 0;
  }
  return Line();
}
