/*
 * Draws one item of a form, its label and then as much of its value as fits.
 */
#include "veltrax/kit/form_items.h"

#include "platform/console.h"
#include "veltrax/kit/screen_kit.h"

void DrawFormItem(int row, std::string_view label, bool highlighted, bool available,
                  std::string_view value) {
  GotoXY(2, row);
  WriteMenuItem(label, highlighted, available ? Yellow : LightGreen);
  if (value.empty()) return;
  ColourOnBlack(LightGreen);
  // In a window 77 cells wide, a value at column 14 has 64 cells, or 63 on the last row.
  const int width = Console.WindMaxX - Console.WindMinX + 1;
  const int height = Console.WindMaxY - Console.WindMinY + 1;
  // The last cell of the window's last row would scroll it.
  int room = width - WhereX() + 1 - (WhereY() == height ? 1 : 0);
  // A negative room would turn into a huge length and let the whole value through.
  if (room <= 0) return;
  Write(value.substr(0, static_cast<std::size_t>(room)));
}
