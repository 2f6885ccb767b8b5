/*
 * Reads one typed line at a field's position and turns it into a text, a name or a number. The
 * entry functions all go through EnterField, and the number ones repeat it until their converter
 * accepts the text.
 */
#include "veltrax/kit/field_entry.h"

#include <cstdint>

#include "platform/console.h"
#include "platform/line_input.h"
#include "platform/numbers.h"
#include "platform/speaker.h"
#include "veltrax/kit/screen_kit.h"

namespace {

// A number is read as a whole line of the run-time's input.
constexpr std::size_t MaxTypedNumber = 255;

// There is no way to give up: the loop ends just with a text that convert accepts.
template <class Number>
Number EnterNumberField(int column, int row, int blanks, bool (*convert)(std::string_view, Number&)) {
  Number value{};
  while (!convert(EnterField(column, row, blanks, MaxTypedNumber), value)) RefusalTone();
  return value;
}

}  // namespace

std::string EnterField(int column, int row, int blanks, std::size_t maxLength) {
  ColourOnBlack(Yellow);
  GotoXY(column, row);
  // A negative count is taken as 0, since as an unsigned size it would be enormous.
  Write(std::string(static_cast<std::size_t>(blanks > 0 ? blanks : 0), ' '));
  // Writing the blanks moved the position, so it goes back to the start of the field.
  GotoXY(column, row);
  SetCursorVisible(true);
  std::string typed = ReadLn(maxLength);
  SetCursorVisible(false);
  return typed;
}

// "zakład" becomes "Zakład", while a first letter outside a to z, such as "ł", stays.
std::string CapitaliseFirst(std::string text) {
  if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') text[0] = static_cast<char>(text[0] - 'a' + 'A');
  return text;
}

bool EnterName(std::string& name, int column, int row, int blanks, std::size_t maxLength,
               bool tableHasEntries, void (*pick)()) {
  name = EnterField(column, row, blanks, maxLength);
  if (name.empty() && tableHasEntries) {
    pick();
    return false;
  }
  name = CapitaliseFirst(name);
  return true;
}

bool TypedReal(std::string_view typed, double& value) { return ConvertReal(typed, value) == 0; }

// Where long has 64 bits, 3000000000 is stopped by the range check instead of being cut to 32
// bits. On failure value keeps what it had.
bool TypedQuantity(std::string_view typed, int32_t& value) {
  long number = 0;
  if (ConvertInteger(typed, number) != 0 || number < INT32_MIN || number > INT32_MAX) return false;
  value = static_cast<int32_t>(number);
  return true;
}

double EnterRealField(int column, int row, int blanks, bool (*convert)(std::string_view, double&)) {
  return EnterNumberField<double>(column, row, blanks, convert);
}

int32_t EnterQuantityField(int column, int row, int blanks) {
  return EnterNumberField<int32_t>(column, row, blanks, TypedQuantity);
}
