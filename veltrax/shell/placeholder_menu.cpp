/*
 * Opens an empty box under a bar item and waits for a key that leaves it. Those keys set
 * Shell.MenuOpen for MainMenu, while a return after the saver leaves it alone.
 */
#include "veltrax/shell/placeholder_menu.h"

#include "platform/keyboard.h"
#include "veltrax/shell/menu_bar_items.h"
#include "veltrax/shell/program_state.h"
#include "veltrax/shell/screen_kit.h"
#include "veltrax/shell/settings.h"

void PlaceholderMenu(uint8_t item) {
  const int x1 = MenuBarItems[item].Column - 1;
  // The box stays 21 columns wide: from x1 = 69 it would reach 89, so it covers 59 to 79.
  const int x2 = x1 + 20 <= 79 ? x1 + 20 : 79;
  DrawOpenFrame(x2 - 20, 4, x2, 6, White, Black);
  for (;;) {
    if (WaitKeyOrSaver(Settings.Options[ScreenSaver], Shell.HomeDir)) return;
    switch (ReadMenuKey()) {
      case 27:
      case 32:
        ClearWorkArea();
        Shell.MenuOpen = false;
        return;
      case 75:
        SelectPreviousMenu();
        Shell.MenuOpen = true;
        ClearWorkArea();
        return;
      case 77:
        SelectNextMenu();
        Shell.MenuOpen = true;
        ClearWorkArea();
        return;
      default:
        break;
    }
  }
}
