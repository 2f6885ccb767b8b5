/*
 * Holds the highlight as an offset plus a row, the entry being their sum. ScrollList moves the
 * pair and tells the caller whether the key was its own; FitViewToListing has to follow a rebuild,
 * before the view indexes the new listing.
 */
#include "veltrax/files/list_scroll.h"

#include "platform/keys.h"

int RowsShown(const ListView& view, int count) {
  const int left = count - view.Offset;
  return left < 0 ? 0 : left < ListRows ? left : ListRows;
}

int HighlightedEntry(const ListView& view, int count) {
  return view.Row >= 1 && view.Row <= RowsShown(view, count) ? view.Offset + view.Row : 0;
}

bool ScrollList(ListView& view, uint8_t key, int count) {
  const int shown = RowsShown(view, count);
  switch (key) {
    case KeyPgDn:
      if (view.Offset + ListRows < count) {
        // One row overlaps: from offset 0, entry 17 becomes row 1 and the highlight lands on entry
        // 18.
        view.Offset += ListRows - 1;
        view.Row = 2;
      } else {
        view.Row = shown > 0 ? shown : 1;
      }
      return true;
    case KeyPgUp:
      if (view.Offset > 0) {
        // A list scrolled by Down stands at any offset; a page up stops at the top
        // rather than before the first entry.
        view.Offset = view.Offset > ListRows - 1 ? view.Offset - (ListRows - 1) : 0;
        const int after = RowsShown(view, count);
        view.Row = after < ListRows - 1 ? after : ListRows - 1;
      } else {
        view.Row = 1;
      }
      return true;
    case KeyDown:
      if (view.Row < shown) {
        // The highlight stops at row 16 and the list moves instead; 20 entries end at offset 4,
        // row 16.
        if (view.Row >= ListRows - 1) ++view.Offset;
        else ++view.Row;
      }
      return true;
    case KeyUp:
      if (view.Row > 1) --view.Row;
      else if (view.Offset > 0) --view.Offset;
      return true;
    default:
      return false;
  }
}

void FitViewToListing(ListView& view, int count) {
  // Offset 20 with 20 entries left becomes 3, so entries 4 to 20 fill the rows.
  if (view.Offset > 0 && view.Offset >= count) view.Offset = count > ListRows ? count - ListRows : 0;
  if (view.Offset < 0) view.Offset = 0;
  const int shown = RowsShown(view, count);
  if (view.Row > shown) view.Row = shown > 0 ? shown : 1;
  if (view.Row < 1) view.Row = 1;
}
