/*
 * Turns a key into a move of the highlight or a page turn, judging by the count of records read
 * whether any lie beyond this page.
 */
#include "veltrax/database/paged_list.h"

#include "platform/keys.h"

PageTurn MovePagedList(uint8_t key, int& selected, int pageCount, long readSoFar, long total, int pageSize) {
  const bool more = readSoFar < total;
  const bool before = readSoFar > pageSize;  // this page is not the first
  switch (key) {
    case KeyHome:
      selected = 1;
      break;
    case KeyEnd:
      selected = pageCount;
      break;
    case KeyDown:
      if (selected < pageCount) {
        ++selected;
      } else if (more) {
        selected = 1;
        return PageTurn::Next;
      }
      break;
    case KeyPgDn:
      // The highlight is kept, so it can lie beyond a shorter last page: row 15 with 31 records,
      // whose third page has one.
      if (more) return PageTurn::Next;
      selected = pageCount;
      break;
    case KeyUp:
      if (selected > 1) {
        --selected;
      } else if (before) {
        // Only the last page can be short, so the one before is full.
        selected = pageSize;
        return PageTurn::Previous;
      }
      break;
    case KeyPgUp:
      if (before) return PageTurn::Previous;
      selected = 1;
      break;
    default:
      break;
  }
  return PageTurn::None;
}
