// The keys of a list that the data file fills a page at a time (the buyer list, the goods
// list): moves inside the page, and the turns to the next or the previous page.
#pragma once
#include <cstdint>

enum class PageTurn { None, Next, Previous };

// Home, End, Up, Down, PgUp and PgDn by their codes; any other key changes nothing.
// selected is the highlighted entry of the page shown (pageCount entries), readSoFar the
// records read from the file's start to the last entry of that page, total the records the
// file holds. A
// turn is the caller's to read; selected is already where the new page wants it.
PageTurn MovePagedList(uint8_t key, int& selected, int pageCount, long readSoFar, long total, int pageSize);
