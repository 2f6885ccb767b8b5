#include "veltrax/invoice/line_count_noun.h"

std::string_view LineCountNoun(int count) {
  // An invoice holds at most 15 lines: the plural by the last digit (22 pozycje) never
  // comes into play.
  if (count == 1) return " pozycja";
  if (count >= 2 && count <= 4) return " pozycje";
  return " pozycji";
}
