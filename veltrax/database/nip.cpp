/*
 * Copies all but the dashes, blanks included, then capitalises the copy.
 */
#include "veltrax/database/nip.h"

#include "platform/codepage.h"

std::string NormalizeNip(std::string_view nip) {
  std::string out;
  out.reserve(nip.size());
  for (char c : nip)
    if (c != '-') out += c;
  return UpperAscii(out);
}
