/*
 * Takes one run from its arguments to its exit: the options go into the shared Selekcja state, the
 * screen is prepared, and the selection's result decides whether the kept records replace the data
 * file.
 */
#include "selekcja/selekcja_run.h"

#include "platform/console.h"
#include "platform/dos.h"
#include "platform/sysio.h"
#include "selekcja/command_line.h"
#include "selekcja/data_file.h"
#include "selekcja/record_display.h"
#include "selekcja/run_end.h"
#include "selekcja/selection.h"
#include "selekcja/selection_window.h"
#include "selekcja/selekcja_state.h"

void RunSelekcja(const std::vector<std::string>& args) {
  FailWritesPastFileSizeLimit();
  const CommandLine command = ReadCommandLine(args);
  if (command.Help) {
    ShowUsage();
    ExitProgramWithCode(0);
  }
  Selekcja.DataFileName = command.DataFileName;
  Selekcja.WindowMode = command.WindowMode;
  // A start line greater than the end line hides the text cursor.
  SetCursorType(1, 0);
  RestoreCursorAtEveryEnd();
  if (Selekcja.WindowMode) {
    // Onto the screen the caller shows: only the window is painted.
    EnterSharedScreen();
    DrawSelectionWindow();
  }
  if (RunSelection()) PutKeptRecordsInPlace();
  EndRun();
}
