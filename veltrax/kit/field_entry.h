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
// The name of a party typed into its field. An empty line while the party's table has
// entries empties the name and opens the table's picker instead: false, the cursor stays.
// Else the name with its first letter capitalised: true, the cursor moves on.
bool EnterName(std::string& name, int column, int row, int blanks, std::size_t maxLength,
               bool tableHasEntries, void (*pick)());

// Numbers as the run-time's conversion read them: a decimal point, never a comma; a
// quantity is a whole number that fits 32 bits. False for anything else.
bool TypedReal(std::string_view typed, double& value);
bool TypedQuantity(std::string_view typed, int32_t& value);
// A number typed into a field: a text that is none is refused with the tone, the field
// blanked and typed again until it is one. `convert` may refuse more than the run-time did.
double EnterRealField(int column, int row, int blanks,
                      bool (*convert)(std::string_view, double&) = TypedReal);
int32_t EnterQuantityField(int column, int row, int blanks);
