// The order of the names of a data file's records, as both sorters keep it: bytes
// compared as unsigned values, a name that begins another first, no folding of letter
// case and no collation of the Polish letters.
#pragma once
#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

bool NameBelow(std::string_view a, std::string_view b);

// The positions 0..n-1 of the names in name order, equal names in the order of their
// positions.
std::vector<std::size_t> StableNameOrder(std::span<const std::string_view> names);
