/*
 * Draws the menu bar and runs the endless loop that turns keys into screens. The arrows move
 * Shell.SelectedMenu, and Enter or Down lets RunSubmenu open the screen of that number. Screens
 * answer through the shared Shell: while one leaves MenuOpen true, the bar is redrawn and the
 * selected screen opened at once, and when one clears it, the bar waits for keys again.
 */
#include "veltrax/shell/main_menu.h"

#include "platform/console.h"
#include "platform/keyboard.h"
#include "platform/keys.h"
#include "veltrax/database/database_menu.h"
#include "veltrax/database/load_data_file.h"
#include "veltrax/files/file_manager.h"
#include "veltrax/invoice/invoice_screen.h"
#include "veltrax/kit/database_state.h"
#include "veltrax/kit/exit_program.h"
#include "veltrax/kit/menu_bar.h"
#include "veltrax/kit/program_state.h"
#include "veltrax/kit/screen_kit.h"
#include "veltrax/kit/settings.h"
#include "veltrax/shell/config_summary.h"
#include "veltrax/shell/end_menu.h"
#include "veltrax/shell/options_screen.h"
#include "veltrax/transfer/transfer_form.h"

namespace {

void DrawMenuItems(uint8_t selected) {
  Window(2, 2, 78, 2);
  for (int i = 1; i <= MenuBarItemCount; ++i) {
    const MenuBarItem& item = MenuBarItems[i];
    // The window starts at screen column 2, so screen column 10 is column 9 here.
    GotoXY(item.Column - 1, 1);
    if (i == selected) BlackOnColour(item.Colour);
    else ColourOnBlack(item.Colour);
    Write(item.Text);
  }
}

void RunSubmenu() {
  switch (Shell.SelectedMenu) {
    case 1:
      FileManager();
      break;
    case 2:
      ConfigSummary();
      break;
    case 3:
      if (DatabaseMenu()) {
        // SELEKCJA has changed the file: read it again and show the menu with the new counts.
        LoadDataFile(Database.DataFileName, false, true);
        Shell.MenuOpen = true;
      }
      break;
    case 4:
      OptionsScreen();
      break;
    case 5:
      InvoiceScreen();
      break;
    case 6:
      TransferForm();
      break;
    // Item 7, and also whatever number has no case above.
    default:
      EndMenu();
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
    // Leaving takes two Esc presses in a row; another key between them disarms the first.
    bool escArmed = false;
    for (;;) {
      if (WaitKeyOrSaver(Settings.Options[ScreenSaver], Shell.HomeDir)) {
        // The key that ended the saver is still waiting; it is dropped so that it does not act as
        // a command.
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
        if (k == KeyEsc) ExitProgram();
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
