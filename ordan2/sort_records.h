// The order of the written file: sellers, buyers, goods, creditors (kind ranks 0 to 3),
// each kind by name compared byte by byte as unsigned values, a name that begins the
// other first. Records with equal names keep their file order, so a run always gives
// the same file.
#pragma once
#include <cstddef>
#include <vector>

#include "ordan2/record_list.h"

// The indices of the records in the list, in the order they are written.
using RecordOrder = std::vector<std::size_t>;

RecordOrder SortedOrder(const RecordList& list);

// The sort pass as the user sees it: start line, count line, then the order.
RecordOrder SortRecords(const RecordList& list);
