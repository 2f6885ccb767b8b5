#include "veltrax/shell/main_menu.h"

#include "platform/codepage.h"
#include "platform/console.h"
#include "platform/keyboard.h"
#include "veltrax/database/database_menu.h"
#include "veltrax/database/load_data_file.h"
#include "veltrax/database/database_state.h"
#include "veltrax/shell/menu_bar_items.h"
#include "veltrax/shell/placeholder_menu.h"
#include "veltrax/shell/program_state.h"
#include "veltrax/shell/screen_kit.h"
#include "veltrax/shell/settings.h"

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

void SelectNextMenu() { Shell.SelectedMenu = NeighbourMenu(Shell.SelectedMenu, true); }
void SelectPreviousMenu() { Shell.SelectedMenu = NeighbourMenu(Shell.SelectedMenu, false); }

namespace {

enum : uint8_t { KeyEnter = 13, KeyEsc = 27, KeyLeft = 75, KeyRight = 77, KeyDown = 80 };

void DrawMenuItems(uint8_t selected) {
  Window(2, 2, 78, 2);
  for (int i = 1; i <= MenuBarItemCount; ++i) {
    const MenuBarItem& item = MenuBarItems[i];
    GotoXY(item.Column - 1, 1);
    if (i == selected) BlackOnColour(item.Colour);
    else ColourOnBlack(item.Colour);
    Write(item.Text);
  }
}

void RunSubmenu() {
  switch (Shell.SelectedMenu) {
    case 3:
      if (DatabaseMenu(Shell.MenuCursor[3], Database.SellerCount, Database.BuyerCount,
                       Database.GoodsCount, Database.CreditorCount, Shell.SelectedMenu,
                       Shell.MenuOpen, Database.DataFileName)) {
        // SELEKCJA has changed the file: read it again and show the menu with the new counts.
        LoadDataFile(Database.DataFileName, false, true);
        Shell.MenuOpen = true;
      }
      break;
    default:
      PlaceholderMenu(Shell.SelectedMenu);
      break;
  }
}

}  // namespace

void DrawMenuBar(uint8_t item) {
  DrawFrame(1, 1, 79, 3, White, Black);
  DrawMenuItems(item);
}

void MainMenu() {
  for (;;) {
    DrawMenuBar(Shell.SelectedMenu);
    bool escArmed = false;
    for (;;) {
      if (WaitKeyOrSaver(Settings.Options[ScreenSaver], Shell.HomeDir)) {
        ReadKey();
        break;  // the bar is drawn again
      }
      uint8_t k = ReadKey();
      if (Shell.MenuOpen || k == KeyEnter || k == KeyDown) {
        do {
          Shell.MenuOpen = true;
          DrawMenuBar(Shell.SelectedMenu);
          RunSubmenu();
        } while (Shell.MenuOpen);
        break;
      }
      if (escArmed) {
        if (k == KeyEsc)
          ExitProgram(Settings.ConfigFileName, Settings.PrinterName, Settings.Options, OptionCount,
                      Settings.VatRates, RateCount, VersionMajor, VersionMinor, Shell.StartDir);
        escArmed = false;
      }
      if (k == KeyEsc) {
        escArmed = true;
      } else if (k == KeyRight || k == KeyLeft) {
        if (k == KeyRight) SelectNextMenu();
        else SelectPreviousMenu();
        DrawMenuItems(Shell.SelectedMenu);
        escArmed = false;
      }
    }
  }
}
