// Typing a field of a form: the field is blanked in yellow on black, the text cursor
// shown there, one line read that replaces the field (an empty line empties it), the
// cursor hidden again. Positions are in the current output window.
#pragma once
#include <cstddef>
#include <string>

// blanks: how many blanks clear the old value first.
std::string EnterField(int column, int row, int blanks, std::size_t maxLength);
// The first character upper-cased when it is an ASCII letter (names of parties, places).
std::string CapitaliseFirst(std::string text);
// The tone of a number that does not convert: 200 Hz for 100 ms.
void RefusedNumberTone();
