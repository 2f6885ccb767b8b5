// The order of the written file: sellers, buyers, goods, creditors (kind ranks 0 to 3),
// each kind by name compared byte by byte as unsigned values, a name that begins the
// other first. Records with equal names keep their file order, so a run always gives
// the same file.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "ordan2/record_list.h"

// One place of the sorted order: the record's index in the list and a 24-byte key of
// its kind and a stretch of its name (see sort_records.cpp).
inline constexpr int KeyWords = 3;
struct SortedPlace {
  uint64_t Key[KeyWords] = {};
  std::size_t Index = 0;
};
using RecordOrder = std::vector<SortedPlace>;

RecordOrder SortedOrder(const RecordList& list);

// The sort pass as the user sees it: start line, count line, then the order.
RecordOrder SortRecords(std::string_view shownName, const RecordList& list, bool silentMode);
