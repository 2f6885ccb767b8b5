// The table of the goods lines editor: where each column of a line stands, and the
// drawing of the whole table.
#pragma once
#include <string>

inline constexpr int NameColumn = 7, CodeColumn = 27, QuantityColumn = 37, PriceColumn = 41,
                     NetColumn = 52, RateColumn = 62, GrossColumn = 66;
inline constexpr int ShownNameLength = 15, ShownCodeLength = 8;

inline int RowOfLine(int line) { return line + 2; }

// An amount of the table: blanks before it below 10000 and 100000, then 7 wide, 2 decimals.
std::string AmountCell(double value);

// The box, the header, the fifteen numbers (the selected one highlighted in selection
// mode) and the lines in use. Leaves the output window at the box's interior.
void DrawGoodsTable(bool selectionMode, int selectedLine);
