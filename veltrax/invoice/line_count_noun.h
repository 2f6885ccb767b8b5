// The noun behind the number of goods lines on the invoice screen, by the Polish plural.
#pragma once
#include <string_view>

// " pozycja" for 1, " pozycje" for 2-4, " pozycji" for 0 and 5-15.
std::string_view LineCountNoun(int count);
