#include "platform/numbers.h"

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
    if (v > 2147483647L) return static_cast<int>(i) + 1;
  }
  if (i == digitsFrom || i < text.size()) return static_cast<int>(i) + 1;
  value = negative ? -v : v;
  return 0;
}
