// The promise of the check and the sort on any input: the output is a clean sequence of
// records in order, and it holds every well-formed record of the input.
#pragma once
#include <string>
#include <string_view>

// The check and the sort on bytes in memory, silent; the bytes the data file would get.
std::string RepairAndSortInMemory(std::string_view input);

// Empty when the promise holds, else what is wrong.
std::string BrokenPromise(std::string_view input, std::string_view output);
