#include "selekcja/run_end.h"

#include "platform/console.h"
#include "platform/dos.h"
#include "selekcja/selection_window.h"
#include "selekcja/selekcja_state.h"

namespace {
void RestoreCursor() { SetCursorType(12, 13); }
}  // namespace

void RestoreCursorAtEveryEnd() {
  static bool registered = false;
  if (!registered) RegisterExitRestore(RestoreCursor);
  registered = true;
}

void EndRun() {
  RestoreCursor();
  // The window's drawing stays on the screen for the program that started this one.
  if (Console.Mode != ScreenMode::Line) LeaveSelectionWindow();
  Unlock(Selekcja.Lock);
  ExitProgramWithCode(0);
}
