/*
 * Finds where the stamp's digits stand in an executable's bytes and works out the digits that
 * belong there from a hash of the image.
 */
#include "veltrax/shell/self_stamp.h"

#include <cstdio>

#include "platform/elf_image.h"

namespace {
// Lower case only, as the %016llx below writes it.
bool HexDigit(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); }
}  // namespace

std::size_t FindSelfStamp(std::string_view bytes) {
  // The marker may stand in the file more than once; the stamp is the one with its digits.
  for (std::size_t at = bytes.find(SelfStampMarker); at != std::string_view::npos;
       at = bytes.find(SelfStampMarker, at + 1)) {
    const std::size_t digits = at + SelfStampMarker.size();
    // Later markers would have even fewer bytes after them, so the search can stop.
    if (bytes.size() - digits < SelfStampDigits) break;
    bool all = true;
    for (std::size_t i = 0; i < SelfStampDigits; ++i) all = all && HexDigit(bytes[digits + i]);
    if (all) return digits;
  }
  return std::string_view::npos;
}

std::string SelfStampFor(std::string_view bytes, std::size_t stampAt) {
  auto hash = LoadedImageHash(bytes, stampAt, SelfStampDigits);
  if (!hash) return {};
  // Sixteen digits, padded with zeros, and the closing null.
  char digits[SelfStampDigits + 1];
  std::snprintf(digits, sizeof digits, "%016llx", static_cast<unsigned long long>(*hash));
  return digits;
}
