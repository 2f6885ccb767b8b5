#include "selekcja/run_end.h"

#include "platform/console.h"
#include "platform/dos.h"
#include "selekcja/selekcja_state.h"

namespace {
void RestoreCursor() { SetCursorType(12, 13); }
}  // namespace

void EndRun() {
  RestoreCursor();
  // The window's drawing stays on the screen for the program that started this one.
  if (Console.Mode != ScreenMode::Line) LeaveScreen();
  Unlock(Selekcja.Lock);
  ExitProgramWithCode(0);
}

void EndWithRunTimeError(int code, std::string_view fileName) {
  RestoreCursor();
  RunTimeError(code, fileName);
}
