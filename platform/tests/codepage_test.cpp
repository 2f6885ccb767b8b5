/*
 * Checks the conversion between UTF-8 and Mazovia bytes in both directions, from _mz literals and
 * single glyphs to whole strings for the terminal.
 */
#include "platform/codepage.h"

#include <gtest/gtest.h>

TEST(CodePage, PolishLettersHaveTheirMazoviaBytes) {
  EXPECT_EQ("ąćęłńóśźżĄĆĘŁŃÓŚŹŻ"_mz,
            "\x86\x8D\x91\x92\xA4\xA2\x9E\xA6\xA7\x8F\x95\x90\x9C\xA5\xA3\x98\xA0\xA1");
  EXPECT_EQ("┌─┐│└┘├┤┬┴┼"_mz, "\xDA\xC4\xBF\xB3\xC0\xD9\xC3\xB4\xC2\xC1\xC5");
  EXPECT_EQ("Tworzę zbiór"_mz, "Tworz\x91 zbi\xA2r");
}

TEST(CodePage, RoundTripsEveryByteThroughItsGlyph) {
  for (int b = 1; b < 256; ++b) {
    std::string one(1, static_cast<char>(b));
    std::string glyph;
    AppendGlyphUtf8(glyph, static_cast<unsigned char>(b));
    if (b < 0x20 || b == 0x7F || b == 0xFF) continue;  // control glyphs and the blank have no typed form
    EXPECT_EQ(Utf8ToMazovia(glyph), one) << "byte " << b;
  }
}

TEST(CodePage, TextForTheTerminalKeepsControlBytesAndConvertsTheRest) {
  // The literal is split because a hex escape takes in the hex digits after it: the c of "ci"
  // would join \x9E.
  EXPECT_EQ(MazoviaToUtf8("Na\x9E" "ci\x9Enij\r\n\x07"), "Naściśnij\r\n\x07");
  EXPECT_EQ(MazoviaToUtf8("\x01\x1A"), "☺→");
  EXPECT_EQ(Utf8ToMazovia("ż€"), "\xA7?");
  EXPECT_EQ(UpperAscii("dane.dat ż"), "DANE.DAT ż");
}
