/*
 * Shows the record counts beside a five-line menu and handles its keys; only the last line starts
 * something, the separate selection program. The counts are taken once on entry, so a successful
 * run leaves the menu rather than going on with old numbers. The highlighted line is changed
 * directly in the shell's state.
 */
#include "veltrax/database/database_menu.h"

#include <string_view>
#include <vector>

#include "platform/child.h"
#include "platform/codepage.h"
#include "platform/console.h"
#include "platform/dos.h"
#include "platform/keyboard.h"
#include "platform/keys.h"
#include "veltrax/kit/database_state.h"
#include "veltrax/kit/menu_bar.h"
#include "veltrax/kit/program_state.h"
#include "veltrax/kit/screen_kit.h"

namespace {

constexpr int LineCount = 5, SelectionLine = 5;

struct MenuLine {
  std::string_view Label;
  int Row;
  uint8_t Colour;
};

// Entry 0 is a filler, so that a line number from 1 to 5 indexes this table and the numbers alike.
const MenuLine Lines[LineCount + 1] = {
    {},
    {" Sprzedawcy  ", 1, LightGreen},
    {" Nabywcy     ", 2, LightGreen},
    {" Towary      ", 3, LightGreen},
    {" Wierzyciele ", 4, LightGreen},
    {" Selekcja    ", 6, Yellow},
};

void DrawLines(uint8_t highlighted, const long (&numbers)[LineCount + 1]) {
  for (int i = 1; i <= LineCount; ++i) {
    GotoXY(2, Lines[i].Row);
    WriteMenuItem(Lines[i].Label, i == highlighted, Lines[i].Colour);
    ColourOnBlack(Yellow);
    Write("   ");
    Write(numbers[i]);
    Write(" ");
  }
}

// SELEKCJA draws into the frame on VELTRAX's own screen; false when it can't be started.
bool RunSelection(const std::string& dataFileName) {
  DrawFrame(3, 13, 76, 21, White, Black);
  WriteLn();
  TextColor(Yellow);
  std::vector<std::string> dirs;
  if (auto here = DosToHostPath(GetCurrentDir())) dirs.push_back(*here);
  dirs.push_back(ExecutableDir());
  ChildRun run;
  if (auto path = FindProgram("selekcja", dirs))
    run = RunChildProgram(*path, {dataFileName, "/w"}, ChildScreen::Shared);
  // Covers both a program that wasn't found, when run is still as constructed, and one that failed
  // to start.
  if (!run.Started) {
    FailureBeep();
    SetCursorVisible(false);
    WriteLn("  Nie mogę otworzyć programu do selekcji danych."_mz);
    WriteLn("  Naciśnij ENTER ..."_mz);
    WaitAndDropKey();
  }
  // Done after a failure too, as the frame and the message must go from the work area either way.
  Window(3, 13, 76, 21);
  ClearWorkArea();
  SetCursorVisible(false);
  return run.Started;
}

}  // namespace

bool DatabaseMenu() {
  uint8_t& line = Shell.MenuCursor[3];
  // The long on the first count makes the whole addition run in long.
  const long sum = long{Database.SellerCount} + Database.BuyerCount + Database.GoodsCount +
                   Database.CreditorCount;
  const long numbers[LineCount + 1] = {0, Database.SellerCount, Database.BuyerCount,
                                       Database.GoodsCount, Database.CreditorCount, sum};
  // A stored value outside 1..5 would highlight no line.
  if (line < 1 || line > LineCount) line = 1;
  DrawOpenFrame(22, 4, 49, 11, White, Black);
  for (;;) {
    DrawLines(line, numbers);
    const uint8_t k = ReadKeyCode();
    switch (k) {
      case KeyDown:
        line = line >= LineCount ? 1 : line + 1;
        break;
      case KeyUp:
        line = line <= 1 ? LineCount : line - 1;
        break;
      case KeyEnter:
        if (line == SelectionLine && sum > 0 && RunSelection(Database.DataFileName)) return true;
        DrawOpenFrame(22, 4, 49, 11, White, Black);
        break;
      default:
        if (LeaveSubmenuOnKey(k)) return false;
        break;
    }
  }
}
