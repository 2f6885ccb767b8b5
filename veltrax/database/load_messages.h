// What the loader says, as plain lines, when the data file can't be taken as it is.
#pragma once
#include <string>
#include <string_view>

// The data file is not there; waits for a key.
void ReportMissingFile(const std::string& dataFileName);
// More sellers or creditors than the tables hold: says by how many, waits for a key and
// ends the program (nothing saved).
[[noreturn]] void ReportLimitAndEnd(long excess, std::string_view what, std::string_view advice);
