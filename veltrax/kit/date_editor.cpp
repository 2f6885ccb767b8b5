/*
 * Edits one date in a small framed box. Each pass of EditDate's loop first puts back the last
 * valid date if the change was impossible, then works out the weekday, redraws and waits for a
 * key. The caller's date is changed directly, so Esc keeps the changes just as Enter does.
 */
#include "veltrax/kit/date_editor.h"

#include <string>

#include "platform/console.h"
#include "platform/keyboard.h"
#include "platform/keys.h"
#include "veltrax/kit/calendar.h"
#include "veltrax/kit/menu_bar.h"
#include "veltrax/kit/program_state.h"
#include "veltrax/kit/screen_kit.h"

namespace {

void DrawPart(long value, bool selected) {
  if (selected) BlackOnColour(LightGreen);
  else ColourOnBlack(LightGreen);
  Write(" " + std::to_string(value) + " ");
}

void DrawDate(const CalendarDate& date, const DateEditorLayout& layout, int part) {
  GotoXY(1, 1);
  ColourOnBlack(Yellow);
  Write(layout.Label);
  DrawPart(date.Day, part == 1);
  ColourOnBlack(Yellow);
  Write(".");
  DrawPart(date.Month, part == 2);
  ColourOnBlack(Yellow);
  Write(".");
  DrawPart(date.Year, part == 3);
  ColourOnBlack(LightGreen);
  // The remainder keeps the index within the names of seven days.
  Write(" (" + Shell.DayNames[date.DayOfWeek % 7] + ") ");
  ClrEol();  // a date that got shorter (10 to 9, "Po" to "N") leaves nothing behind
}

// Nothing is carried over: lowering day 1 gives day 0, which the next pass of the loop refuses,
// and the month stays as it was.
void ChangePart(CalendarDate& date, int part, int by) {
  uint16_t& value = part == 1 ? date.Day : part == 2 ? date.Month : date.Year;
  value = static_cast<uint16_t>(value + by);
}

}  // namespace

void EditDate(CalendarDate& date, const DateEditorLayout& layout) {
  DrawFrame(layout.X1, layout.Y1, layout.X2, layout.Y2, White, Black);
  int part = 1;
  // The date passed in must be valid, as it is the first one to fall back on.
  CalendarDate valid = date;
  bool redraw = true;
  for (;;) {
    // Raising the month of 31 January gives 31 February, so January comes back. This has to
    // precede the weekday, which needs a real date.
    if (!IsValidDate(date)) date = valid;
    date.DayOfWeek = DayOfWeekOf(date.Year, date.Month, date.Day);
    valid = date;
    if (redraw) DrawDate(date, layout, part);
    redraw = true;
    switch (ReadKeyCode()) {
      case KeyUp:
        ChangePart(date, part, -1);
        break;
      case KeyDown:
        ChangePart(date, part, 1);
        break;
      case KeyRight:
        part = part >= 3 ? 1 : part + 1;
        break;
      case KeyLeft:
        part = part <= 1 ? 3 : part - 1;
        break;
      case KeyEnter:
      case KeyEsc:
      case KeySpace:
        CloseEditor();
        return;
      default:
        // A key without a meaning leaves the date and the screen untouched.
        redraw = false;
        break;
    }
  }
}
