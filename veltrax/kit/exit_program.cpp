#include "veltrax/kit/exit_program.h"

#include <string>

#include "platform/console.h"
#include "platform/dos.h"
#include "veltrax/kit/program_state.h"
#include "veltrax/kit/screen_kit.h"
#include "veltrax/kit/settings.h"

void ExitProgram() {
  if (Settings.Options[SaveOnExit]) SaveConfig();
  // The text screen goes back to the terminal's own; the exit line is written there.
  SetCursorVisible(true);
  ColourOnBlack(LightGrey);
  LeaveScreen();
  WriteLn();
  WriteLn("VELTRAX " + VersionText());
  int err = ChangeDir(Shell.StartDir);
  if (err) RunTimeError(err, Shell.StartDir);
  ExitProgramWithCode(0);
}
