/*
 * Formats the amount as text, then walks over it once, turning each digit into its word and the
 * point into the unit.
 */
#include "veltrax/invoice/amount_in_words.h"

#include "platform/codepage.h"
#include "platform/numbers.h"

std::string AmountInWords(double amount) {
  // Without Polish letters, as the printouts have always spelled them.
  static const char* const DigitWords[] = {"zero ",  "jeden ",  "dwa ",   "trzy ",  "cztery ",
                                           "piec ",  "szesc ",  "siedem ", "osiem ", "dziewiec "};
  const std::string figures = FormatReal(amount, 7, 2);
  std::string words = figures.find('-') != std::string::npos ? "minus " : "";
  for (const char c : figures) {
    // Other characters, such as padding blanks or the minus sign, add nothing here.
    if (c >= '0' && c <= '9') words += DigitWords[c - '0'];
    else if (c == '.') words += "złotych, "_mz;
  }
  return words + "groszy";
}
