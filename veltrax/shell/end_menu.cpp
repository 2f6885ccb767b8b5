/*
 * Runs the end menu as a loop: draw it, wait for a key or the screen saver, then move the
 * selection or carry out the chosen line. The info boxes come back into the loop with the same
 * line selected. The saver, the system shell and the clock return to the caller instead, which
 * draws the bar again.
 */
#include "veltrax/shell/end_menu.h"

#include <string_view>

#include "platform/codepage.h"
#include "platform/console.h"
#include "platform/keyboard.h"
#include "platform/keys.h"
#include "veltrax/kit/exit_program.h"
#include "veltrax/kit/menu_bar.h"
#include "veltrax/kit/program_state.h"
#include "veltrax/kit/screen_kit.h"
#include "veltrax/kit/settings.h"
#include "veltrax/shell/clock_screen.h"
#include "veltrax/shell/dos_shell.h"
#include "veltrax/shell/end_menu_boxes.h"

namespace {

// Starts at 1 because the values serve as indexes into Lines and as rows in the frame; the order
// here must match that table.
enum EndMenuLine { EndLine = 1, SystemLine, HardwareLine, KeysLine, AuthorLine, ClockLine };
constexpr int LineCount = 6;

struct MenuLine {
  std::string_view Text;
  uint8_t Colour;
};

const MenuLine Lines[LineCount + 1] = {
    {},
    {" KONIEC ", Yellow},
    {" System ", LightGreen},
    {" Sprzęt "_mz, LightGreen},
    {" Info  ", LightGreen},
    {" Autor ", LightGreen},
    {" Zegar  ", LightGreen},
};

void DrawMenu(int current) {
  DrawOpenFrame(68, 4, 79, 11, Green, Black);
  for (int i = 1; i <= LineCount; ++i) {
    GotoXY(2, i);
    WriteMenuItem(Lines[i].Text, i == current, Lines[i].Colour);
  }
}

}  // namespace

void EndMenu() {
  int current = EndLine;  // every opening starts on " KONIEC "
  for (;;) {
    DrawMenu(current);
    // After the saver MenuOpen is still true: the bar is drawn again and this menu opened.
    if (WaitKeyOrSaver(Settings.Options[ScreenSaver], Shell.HomeDir)) return;
    const uint8_t k = ReadKeyCode();
    switch (k) {
      case KeyEnter:
        switch (current) {
          case EndLine:
            // There is no break because ExitProgram ends the program; if it returned, control
            // would run on into DosShell.
            ExitProgram();
          case SystemLine:
            DosShell();
            return;  // MenuOpen true: the bar and this menu again, on its first line
          case HardwareLine:
            HardwareBox();
            break;
          case KeysLine:
            KeyHelpBox();
            break;
          case AuthorLine:
            AuthorBox();
            break;
          // Only ClockLine is left here, as the cycling keeps current between 1 and LineCount.
          default:
            RunClock(1, Shell.HomeDir);
            ReadKey();  // the key that ended the clock
            return;
        }
        break;
      case KeyDown:
        current = CycleNext(current, LineCount);
        break;
      case KeyUp:
        current = CyclePrevious(current, LineCount);
        break;
      default:
        if (LeaveSubmenuOnKey(k)) return;
        break;
    }
  }
}
