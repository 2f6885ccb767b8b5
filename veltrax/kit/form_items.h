// The items of a form: a column of labels, each with its value beside it.
#pragma once
#include <string_view>

// The label at column 2 of its row: black on light green under the cursor, else yellow,
// or light green while the item can't be chosen. The value follows in light green; what
// would not fit on the row is left off, so that a long value never runs into the next
// item or scrolls the form.
void DrawFormItem(int row, std::string_view label, bool highlighted, bool available = true,
                  std::string_view value = {});
