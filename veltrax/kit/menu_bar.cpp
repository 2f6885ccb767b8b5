/*
 * Holds the menu bar's items and the ways back from a submenu or an editor. They work through two
 * shared fields: SelectedMenu says which item is current, MenuOpen whether its submenu is to be
 * open.
 */
#include "veltrax/kit/menu_bar.h"

#include "platform/codepage.h"
#include "platform/keys.h"
#include "veltrax/kit/program_state.h"
#include "veltrax/kit/screen_kit.h"

// Element 0 is empty, so that the menu's number is its index.
const MenuBarItem MenuBarItems[MenuBarItemCount + 1] = {
    {},
    {" Pliki "_mz, 3, LightGreen},
    {" Konfiguracja "_mz, 10, LightGreen},
    {" Baza danych "_mz, 28, Yellow},
    {" Opcje "_mz, 41, Yellow},
    {" Faktura "_mz, 48, Yellow},
    {" Przelew "_mz, 57, Yellow},
    {" Koniec "_mz, 70, LightRed},
};

void SelectNextMenu() { Shell.SelectedMenu = static_cast<uint8_t>(CycleNext(Shell.SelectedMenu, MenuBarItemCount)); }
void SelectPreviousMenu() {
  Shell.SelectedMenu = static_cast<uint8_t>(CyclePrevious(Shell.SelectedMenu, MenuBarItemCount));
}

void CloseEditor() {
  ClearWorkArea();
  Shell.MenuOpen = false;
}

bool LeaveSubmenuOnKey(uint8_t key) {
  switch (key) {
    case KeyEsc:
    case KeySpace:
      Shell.MenuOpen = false;
      break;
    case KeyLeft:
      SelectPreviousMenu();
      Shell.MenuOpen = true;
      break;
    case KeyRight:
      SelectNextMenu();
      Shell.MenuOpen = true;
      break;
    // Returns before the clearing below, so the submenu stays on the screen and can use the key
    // itself.
    default:
      return false;
  }
  ClearWorkArea();
  return true;
}
