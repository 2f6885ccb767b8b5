// The Mazovia code page: every text inside the programs is held as these bytes.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// Glyph of each byte when it is shown on the screen: the Polish letters at their
// Mazovia codes, everything else as code page 437 (control bytes as their glyphs).
inline constexpr std::array<char32_t, 256> MazoviaGlyphs = {
    U' ',    U'\u263A', U'\u263B', U'\u2665', U'\u2666', U'\u2663', U'\u2660', U'\u2022',
    U'\u25D8', U'\u25CB', U'\u25D9', U'\u2642', U'\u2640', U'\u266A', U'\u266B', U'\u263C',
    U'\u25BA', U'\u25C4', U'\u2195', U'\u203C', U'\u00B6', U'\u00A7', U'\u25AC', U'\u21A8',
    U'\u2191', U'\u2193', U'\u2192', U'\u2190', U'\u221F', U'\u2194', U'\u25B2', U'\u25BC',
    U' ', U'!', U'"', U'#', U'$', U'%', U'&', U'\'', U'(', U')', U'*', U'+', U',', U'-', U'.', U'/',
    U'0', U'1', U'2', U'3', U'4', U'5', U'6', U'7', U'8', U'9', U':', U';', U'<', U'=', U'>', U'?',
    U'@', U'A', U'B', U'C', U'D', U'E', U'F', U'G', U'H', U'I', U'J', U'K', U'L', U'M', U'N', U'O',
    U'P', U'Q', U'R', U'S', U'T', U'U', U'V', U'W', U'X', U'Y', U'Z', U'[', U'\\', U']', U'^', U'_',
    U'`', U'a', U'b', U'c', U'd', U'e', U'f', U'g', U'h', U'i', U'j', U'k', U'l', U'm', U'n', U'o',
    U'p', U'q', U'r', U's', U't', U'u', U'v', U'w', U'x', U'y', U'z', U'{', U'|', U'}', U'~', U'\u2302',
    // 0x80
    U'\u00C7', U'\u00FC', U'\u00E9', U'\u00E2', U'\u00E4', U'\u00E0', U'\u0105', U'\u00E7',
    U'\u00EA', U'\u00EB', U'\u00E8', U'\u00EF', U'\u00EE', U'\u0107', U'\u00C4', U'\u0104',
    // 0x90
    U'\u0118', U'\u0119', U'\u0142', U'\u00F4', U'\u00F6', U'\u0106', U'\u00FB', U'\u00F9',
    U'\u015A', U'\u00D6', U'\u00DC', U'\u00A2', U'\u0141', U'\u00A5', U'\u015B', U'\u0192',
    // 0xA0
    U'\u0179', U'\u017B', U'\u00F3', U'\u00D3', U'\u0144', U'\u0143', U'\u017A', U'\u017C',
    U'\u00BF', U'\u2310', U'\u00AC', U'\u00BD', U'\u00BC', U'\u00A1', U'\u00AB', U'\u00BB',
    // 0xB0
    U'\u2591', U'\u2592', U'\u2593', U'\u2502', U'\u2524', U'\u2561', U'\u2562', U'\u2556',
    U'\u2555', U'\u2563', U'\u2551', U'\u2557', U'\u255D', U'\u255C', U'\u255B', U'\u2510',
    // 0xC0
    U'\u2514', U'\u2534', U'\u252C', U'\u251C', U'\u2500', U'\u253C', U'\u255E', U'\u255F',
    U'\u255A', U'\u2554', U'\u2569', U'\u2566', U'\u2560', U'\u2550', U'\u256C', U'\u2567',
    // 0xD0
    U'\u2568', U'\u2564', U'\u2565', U'\u2559', U'\u2558', U'\u2552', U'\u2553', U'\u256B',
    U'\u256A', U'\u2518', U'\u250C', U'\u2588', U'\u2584', U'\u258C', U'\u2590', U'\u2580',
    // 0xE0
    U'\u03B1', U'\u00DF', U'\u0393', U'\u03C0', U'\u03A3', U'\u03C3', U'\u00B5', U'\u03C4',
    U'\u03A6', U'\u0398', U'\u03A9', U'\u03B4', U'\u221E', U'\u03C6', U'\u03B5', U'\u2229',
    // 0xF0
    U'\u2261', U'\u00B1', U'\u2265', U'\u2264', U'\u2320', U'\u2321', U'\u00F7', U'\u2248',
    U'\u00B0', U'\u2219', U'\u00B7', U'\u221A', U'\u207F', U'\u00B2', U'\u25A0', U'\u00A0',
};

// The byte that stands for a character typed or written in a source literal;
// -1 when the code page has no such character. Bytes below 0x80 are themselves.
constexpr int MazoviaByteOf(char32_t c) {
  if (c < 0x80) return static_cast<int>(c);
  for (int b = 0x80; b < 256; ++b)
    if (MazoviaGlyphs[static_cast<std::size_t>(b)] == c) return b;
  return -1;
}

// Literal support: "Tworzę zbiór"_mz holds the Mazovia bytes, converted while compiling.
template <std::size_t N>
struct Utf8Literal {
  char Bytes[N]{};
  consteval Utf8Literal(const char (&s)[N]) {
    for (std::size_t i = 0; i < N; ++i) Bytes[i] = s[i];
  }
};

template <std::size_t N>
struct MazoviaBytes {
  char Bytes[N]{};
  std::size_t Length = 0;
};

// One character of UTF-8 text from position i, which moves past it; InvalidUtf8 for a
// byte that starts no character (i then moves one byte on).
inline constexpr char32_t InvalidUtf8 = 0xFFFFFFFF;
// How many bytes a character that starts with this byte takes (0: it starts none).
constexpr std::size_t Utf8Length(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead & 0xE0) == 0xC0) return 2;
  if ((lead & 0xF0) == 0xE0) return 3;
  if ((lead & 0xF8) == 0xF0) return 4;
  return 0;
}
constexpr char32_t DecodeUtf8(std::string_view s, std::size_t& i) {
  const auto b = static_cast<unsigned char>(s[i]);
  const std::size_t length = Utf8Length(b);
  if (length == 0) {
    ++i;
    return InvalidUtf8;
  }
  constexpr unsigned char LeadMasks[5] = {0, 0x7F, 0x1F, 0x0F, 0x07};
  char32_t c = b & LeadMasks[length];
  for (std::size_t k = 1; k < length; ++k) {
    const std::size_t at = i + k;
    if (at >= s.size() || (static_cast<unsigned char>(s[at]) & 0xC0) != 0x80) {
      ++i;
      return InvalidUtf8;
    }
    c = (c << 6) | (static_cast<unsigned char>(s[at]) & 0x3F);
  }
  i += length;
  return c;
}

template <std::size_t N>
consteval MazoviaBytes<N> ConvertUtf8Literal(const char (&s)[N]) {
  MazoviaBytes<N> out;
  const std::string_view text(s, N - 1);  // without the terminating zero
  std::size_t i = 0;
  while (i < text.size()) {
    const char32_t c = DecodeUtf8(text, i);
    if (c == InvalidUtf8) throw "invalid UTF-8 in a Mazovia literal";
    const int m = MazoviaByteOf(c);
    if (m < 0) throw "character without a Mazovia code in a literal";
    out.Bytes[out.Length++] = static_cast<char>(m);
  }
  return out;
}

template <Utf8Literal L>
struct MazoviaLiteralStore {
  static constexpr auto Value = ConvertUtf8Literal(L.Bytes);
};

template <Utf8Literal L>
constexpr std::string_view operator""_mz() {
  return {MazoviaLiteralStore<L>::Value.Bytes, MazoviaLiteralStore<L>::Value.Length};
}

// Conversions for what the terminal sees and sends (UTF-8).
std::string MazoviaToUtf8(std::string_view mazovia);
void AppendGlyphUtf8(std::string& out, unsigned char byte);
void AppendUtf8(std::string& out, char32_t c);
// A typed character: its byte, or -1 when the code page has none.
int MazoviaFromCodePoint(char32_t c);
// Whole UTF-8 text to Mazovia bytes; characters without a code become '?'.
std::string Utf8ToMazovia(std::string_view utf8);

// ASCII-only case change, as DOS did for file names and the tools for names.
// An ASCII letter a-z as its capital; every other byte as it is.
constexpr char UpperAsciiChar(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
std::string UpperAscii(std::string_view s);
