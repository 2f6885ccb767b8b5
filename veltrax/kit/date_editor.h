// The editor of one date with the arrow keys, one part (day, month, year) at a time (Up
// lowers it, Down raises it). A change that gives no real date of 1980-2099 is refused and
// the last valid date stays; the day of the week follows every change.
#pragma once
#include <string_view>

#include "veltrax/kit/records.h"

struct DateEditorLayout {
  int X1, Y1, X2, Y2;       // the box
  std::string_view Label;   // in yellow at the start of its row
};

// Runs until Enter, Esc or Space: ClearWorkArea, MenuOpen := false, the date as shown stays.
void EditDate(CalendarDate& date, const DateEditorLayout& layout);
