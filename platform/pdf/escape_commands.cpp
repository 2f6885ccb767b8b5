#include "platform/pdf/escape_commands.h"

#include <array>

namespace {

// Commands whose length is not one fixed count.
enum : signed char {
  Graphics = -1,        // nL nH, then that many columns of one byte
  ModeGraphics = -2,    // m nL nH, columns of m's width
  NineDotGraphics = -3, // m nL nH, columns of two bytes
  ExtendedCommand = -4, // a letter, nL nH, then that many bytes
  TabList = -5,         // stops up to a NUL
  ChannelTabList = -6,  // a channel, then stops up to a NUL
  FormLength = -7,      // n lines, or 0 and n inches
};

// The two families' command sets (the STAR models understand the EPSON commands too).
constexpr std::array<signed char, 256> Lengths = [] {
  std::array<signed char, 256> t{};
  for (unsigned char c : std::string_view(" !%+-/3AIJNQRSUWahijklmpqrstwx\x19")) t[c] = 1;
  for (unsigned char c : std::string_view("$\\?ef")) t[c] = 2;
  t[':'] = 3;
  for (unsigned char c : std::string_view("KLYZ")) t[c] = Graphics;
  t['*'] = ModeGraphics;
  t['^'] = NineDotGraphics;
  t['('] = ExtendedCommand;
  t['B'] = TabList;
  t['D'] = TabList;
  t['b'] = ChannelTabList;
  t['C'] = FormLength;
  return t;
}();

std::size_t ByteAt(std::string_view bytes, std::size_t i) {
  return i < bytes.size() ? static_cast<unsigned char>(bytes[i]) : 0;
}

std::size_t Count16(std::string_view bytes, std::size_t lowAt) {
  return ByteAt(bytes, lowAt) + 256 * ByteAt(bytes, lowAt + 1);
}

// A list of up to 32 stops and its NUL.
std::size_t ListLength(std::string_view bytes, std::size_t from) {
  std::size_t n = 0;
  while (n < 33 && from + n < bytes.size() && bytes[from + n] != 0) ++n;
  return n + 1;
}

}  // namespace

std::size_t EscapeParameterLength(std::string_view bytes, std::size_t at) {
  const std::size_t p = at + 1;  // the first parameter
  switch (const signed char kind = Lengths[ByteAt(bytes, at)]) {
    case Graphics: return 2 + Count16(bytes, p);
    case ModeGraphics: {
      const std::size_t m = ByteAt(bytes, p);
      const std::size_t perColumn = m >= 64 ? 6 : m >= 32 ? 3 : 1;
      return 3 + perColumn * Count16(bytes, p + 1);
    }
    case NineDotGraphics: return 3 + 2 * Count16(bytes, p + 1);
    case ExtendedCommand: return 3 + Count16(bytes, p + 1);
    case TabList: return ListLength(bytes, p);
    case ChannelTabList: return 1 + ListLength(bytes, p + 1);
    case FormLength: return ByteAt(bytes, p) == 0 ? 2 : 1;
    default: return static_cast<std::size_t>(kind);
  }
}
