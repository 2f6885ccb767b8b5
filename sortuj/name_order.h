// The order of each group of records in the sorted rewrite, by their names (in the
// order of platform/name_order.h).
#pragma once
#include <cstddef>
#include <vector>

#include "platform/name_order.h"
#include "sortuj/data_lines.h"

// Buyers and goods: ascending by name, records of equal names in file order. The
// positions of the records (in `records`) in the order they are written.
std::vector<std::size_t> NameOrder(const DataLines& lines, const std::vector<LineRef>& records);

// Sellers and creditors: the order the exchange sort leaves (for i, for j from i, swap
// entries i and j when j's name is below i's), which decides the order of equal names.
void SortAsExchangeSort(const DataLines& lines, std::vector<LineRef>& records);

// The exchange sort itself, and the same order found in O(n log n) for tables too large
// for its n * n steps. Both are exposed so that they can be held against each other.
void ExchangeSort(const DataLines& lines, std::vector<LineRef>& records);
void ExchangeSortOrderFast(const DataLines& lines, std::vector<LineRef>& records);
// Above this many entries the fast form is used.
inline constexpr std::size_t ExchangeSortLimit = 2048;
