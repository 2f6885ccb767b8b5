// The file manager's list: 17 rows onto the listing, the highlight on one of them, and
// how PgDn, PgUp, Down and Up move them.
#pragma once
#include <cstdint>

inline constexpr int ListRows = 17;

struct ListView {
  int Offset = 0;  // entries above the first row
  int Row = 1;     // the highlighted row, 1..17
};

// How many rows show an entry.
int RowsShown(const ListView& view, int count);
// The entry of the highlighted row, 0 when that row shows none.
int HighlightedEntry(const ListView& view, int count);
// The move of PgDn, PgUp, Down or Up (scan codes); false, and nothing moved, for any
// other key.
bool ScrollList(ListView& view, uint8_t key, int count);
// The view put back onto a listing that was built again and may have shrunk: the first
// row shows an entry, the highlight one that is shown (row 1 of an empty listing).
void FitViewToListing(ListView& view, int count);
