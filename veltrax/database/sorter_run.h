// The external sorter run before a load, so that the file is repaired and sorted.
#pragma once
#include <string>

// Runs "sortuj" (or "ordan2" with the QuickSort option) from the home directory, else from
// beside the veltrax executable, on the file. A silent run gets "/s" and its output goes
// into the current output window; otherwise it has the terminal to itself. When it can't
// be started only the bell sounds.
void RunSorter(const std::string& fileName, bool silent);
