// Number conversion as the run-time's Val did it for a long integer.
#pragma once
#include <string_view>

// Leading blanks, an optional sign, decimal digits and nothing after them. Returns 0 with
// the value, or the 1-based position of the first character that could not be taken
// (the value is then 0).
int ConvertInteger(std::string_view text, long& value);
