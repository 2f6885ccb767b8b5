/*
 * Shows an empty drop-down under the given menu bar item and waits there until a key leaves it.
 */
#include "veltrax/kit/placeholder_menu.h"

#include "platform/keyboard.h"
#include "veltrax/kit/menu_bar.h"
#include "veltrax/kit/program_state.h"
#include "veltrax/kit/screen_kit.h"
#include "veltrax/kit/settings.h"

void PlaceholderMenu(uint8_t item) {
  const int x1 = MenuBarItems[item].Column - 1;
  // Near the right edge the box is shifted, not narrowed: Column 65 gives x1 64, x2 79 and a left
  // edge of 59.
  const int x2 = x1 + 20 <= 79 ? x1 + 20 : 79;
  DrawOpenFrame(x2 - 20, 4, x2, 6, White, Black);
  for (;;) {
    if (WaitKeyOrSaver(Settings.Options[ScreenSaver], Shell.HomeDir)) return;
    if (LeaveSubmenuOnKey(ReadKeyCode())) return;
  }
}
