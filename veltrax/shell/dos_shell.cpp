#include "veltrax/shell/dos_shell.h"

#include <string>

#include "platform/child.h"
#include "platform/codepage.h"
#include "platform/console.h"
#include "platform/dos.h"
#include "platform/keyboard.h"
#include "veltrax/kit/program_state.h"
#include "veltrax/kit/screen_kit.h"

void DosShell() {
  const std::string shell = CommandInterpreter();
  const std::string shellShown = Utf8ToMazovia(shell);
  // The terminal's own screen and modes, as the program found them, and its own colours.
  LeaveScreen();
  ColourOnBlack(LightGrey);
  WriteLn();
  WriteLn("VELTRAX " + VersionText());
  WriteLn();
  WriteLn(std::string("Wywołany został "_mz) + shellShown + ".");
  Write("Powrót do programu przez wpisanie "_mz);
  TextColor(White);
  Write("exit");
  TextColor(LightGrey);
  WriteLn(".");
  if (int err = ChangeDir(Shell.StartDir)) RunTimeError(err, Shell.StartDir);
  SetCursorVisible(true);
  // Without a command string: the interpreter is interactive, in the terminal's foreground.
  const ChildRun run = RunChildProgram(shell, {}, ChildScreen::Interactive);
  if (!run.Started) {
    WriteLn();
    Write(std::string("Nie mogę wywołać "_mz) + shellShown + std::string(".  Naciśnij ENTER..."_mz));
    WaitAndDropKey();
    WriteLn();
  }
  EnterTextMode();
  SetCursorVisible(false);
}
