/*
 * Converts text between Mazovia bytes and UTF-8. Towards UTF-8 the glyph table is indexed by the
 * byte; the way back uses a reverse table built on first use.
 */
#include "platform/codepage.h"

// The lead byte tells the length and each further byte carries six bits: U+0105 becomes 0xC4 0x85.
void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

namespace {

// Byte for each code point, -1 where there is none. Bytes below 0x80 are entered as themselves,
// not as their glyphs, so the arrow U+2190 shown for 0x1B finds no byte.
struct ReverseTable {
  // Code points below 0x3000 cover every glyph of the table.
  std::array<short, 0x2600> Bytes{};
  ReverseTable() {
    Bytes.fill(-1);
    for (int b = 0; b < 256; ++b) {
      char32_t c = MazoviaGlyphs[static_cast<std::size_t>(b)];
      if (b < 0x80) c = static_cast<char32_t>(b);
      if (c < Bytes.size() && Bytes[c] < 0) Bytes[c] = static_cast<short>(b);
    }
  }
};

const ReverseTable& Reverse() {
  static const ReverseTable table;
  return table;
}

}  // namespace

void AppendGlyphUtf8(std::string& out, unsigned char byte) {
  AppendUtf8(out, MazoviaGlyphs[byte]);
}

std::string MazoviaToUtf8(std::string_view mazovia) {
  std::string out;
  out.reserve(mazovia.size() + mazovia.size() / 4);
  for (char ch : mazovia) {
    auto b = static_cast<unsigned char>(ch);
    // Bytes 0x20 to 0x7F and the six controls listed next pass unchanged; the others become
    // glyphs, so 0x00 turns into a space and 0x18 into an up arrow.
    if (b < 0x80 && b >= 0x20) out += ch;
    else if (b == '\n' || b == '\r' || b == '\t' || b == 0x07 || b == 0x08 || b == 0x1B) out += ch;
    else AppendUtf8(out, MazoviaGlyphs[b]);
  }
  return out;
}

int MazoviaFromCodePoint(char32_t c) {
  if (c < 0x80) return static_cast<int>(c);
  const auto& t = Reverse().Bytes;
  if (c < t.size()) return t[c];
  return -1;
}

std::string Utf8ToMazovia(std::string_view utf8) {
  std::string out;
  std::size_t i = 0;
  while (i < utf8.size()) {
    // Moves i on even for an invalid byte, so the loop ends; such a byte yields one '?'.
    const char32_t c = DecodeUtf8(utf8, i);
    const int m = c == InvalidUtf8 ? -1 : MazoviaFromCodePoint(c);
    out += m < 0 ? '?' : static_cast<char>(m);
  }
  return out;
}

std::string UpperAscii(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = UpperAsciiChar(c);
  return out;
}
