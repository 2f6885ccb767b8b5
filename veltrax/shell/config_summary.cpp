#include "veltrax/shell/config_summary.h"

#include <string>
#include <string_view>

#include "platform/console.h"
#include "platform/keyboard.h"
#include "veltrax/files/dir_listing.h"
#include "veltrax/kit/database_state.h"
#include "veltrax/kit/menu_bar.h"
#include "veltrax/kit/program_state.h"
#include "veltrax/kit/screen_kit.h"
#include "veltrax/kit/settings.h"

namespace {

// The printer name, and the data file name, fill at most the 20 cells left of the row.
constexpr std::size_t ValueCells = 20;

void WriteSummaryLine(std::string_view label, std::string_view value, bool last) {
  ColourOnBlack(LightGreen);
  Write(label);
  ColourOnBlack(Yellow);
  Write(value);
  // The seventh line fills the box's last row: a line end there would scroll it.
  if (!last) WriteLn();
}

}  // namespace

void ConfigSummary() {
  Shell.MenuOpen = true;
  DrawOpenFrame(10, 4, 56, 12, White, Black);
  WriteSummaryLine("  Plik konfiguracyjny:  VELTRAX.CFG", "", false);
  // The name as Linux holds it, shown in the code page (and no longer than its room).
  WriteSummaryLine("  Plik danych:          ", ShownName(Database.DataFileName).substr(0, ValueCells), false);
  WriteSummaryLine("  Karta graficzna:      VGA", "", false);
  WriteSummaryLine("  Drukarka:             ", std::string_view(Settings.PrinterName).substr(0, ValueCells), false);
  WriteSummaryLine("  Polskie znaki:        MAZOVIA", "", false);
  WriteSummaryLine("  Wygaszacz ekranu:     1 MINUTA", "", false);
  WriteSummaryLine("  Wersja:               ", VersionText(), true);
  for (;;) {
    if (WaitKeyOrSaver(Settings.Options[ScreenSaver], Shell.HomeDir)) return;
    if (LeaveSubmenuOnKey(ReadKeyCode())) return;
  }
}
