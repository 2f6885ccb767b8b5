/*
 * Parses integers and reals from text and formats reals back into it. Both parsers zero the value,
 * then walk one index forward, from which a refusal's 1-based position comes. Formatting rounds
 * first, then prints.
 */
#include "platform/numbers.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

int ConvertInteger(std::string_view text, long& value) {
  value = 0;
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  const std::size_t digitsFrom = i;
  long v = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    v = v * 10 + (text[i] - '0');
    // Tested at each digit, so a 64-bit v cannot overflow; the sign comes later, so -2147483648 is
    // refused at position 11.
    if (v > 2147483647L) return static_cast<int>(i) + 1;
  }
  if (i == digitsFrom || i < text.size()) return static_cast<int>(i) + 1;
  value = negative ? -v : v;
  return 0;
}

int ConvertReal(std::string_view text, double& value) {
  value = 0;
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  const std::size_t from = i;
  auto digits = [&] {
    const std::size_t start = i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
    return i > start;
  };
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  if (!digits()) return static_cast<int>(i) + 1;
  if (i < text.size() && text[i] == '.') {
    ++i;
    // The result is ignored: "5." passes, while ".5" has already failed at position 1.
    digits();
  }
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    if (!digits()) return static_cast<int>(i) + 1;
  }
  if (i < text.size()) return static_cast<int>(i) + 1;
  const std::string number(text.substr(from, i - from));
  char* end = nullptr;
  const double v = std::strtod(number.c_str(), &end);
  // "1e999" becomes infinity and returns 5, its last character, since i is already past the end.
  if (!std::isfinite(v)) return static_cast<int>(i);  // beyond what a real holds
  value = v;
  return 0;
}

double RoundHalfAway(double value, int decimals) {
  const double scale = std::pow(10.0, decimals);
  const double r = std::round(value * scale) / scale;
  // -0.004 at two decimals rounds to -0.0, which equals 0 and so loses its sign.
  return r == 0 ? 0.0 : r;
}

std::string FormatReal(double value, int width, int decimals) {
  char buf[400];
  std::snprintf(buf, sizeof buf, "%*.*f", width, decimals, RoundHalfAway(value, decimals));
  return buf;
}
