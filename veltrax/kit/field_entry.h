// Typing a field of a form: the field is blanked in yellow on black, the text cursor
// shown there, one line read that replaces the field (an empty line empties it), the
// cursor hidden again. Positions are in the current output window.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// blanks: how many blanks clear the old value first.
std::string EnterField(int column, int row, int blanks, std::size_t maxLength);
// The first character upper-cased when it is an ASCII letter (names of parties, places).
std::string CapitaliseFirst(std::string text);
// The tone of a number that does not convert: 200 Hz for 100 ms.
void RefusedNumberTone();

// Numbers as the run-time's conversion read them: a decimal point, never a comma; a
// quantity is a whole number that fits 32 bits. False for anything else.
bool TypedReal(std::string_view typed, double& value);
bool TypedQuantity(std::string_view typed, int32_t& value);
// A number typed into a field: a text that is none is refused with the tone, the field
// blanked and typed again until it is one.
double EnterRealField(int column, int row, int blanks);
int32_t EnterQuantityField(int column, int row, int blanks);
