// The information boxes of the end menu: a framed box of lines, each a text in one colour
// and a second in another, shown until a key is pressed; the work area is cleared after.
#pragma once
#include <cstdint>
#include <initializer_list>
#include <string_view>

struct BoxText {
  std::string_view Text;
  uint8_t Colour = 0;
};

struct BoxLine {
  BoxText First, Second;
};

struct BoxFrame {
  int X1, Y1, X2, Y2;
  uint8_t Foreground, Background;
};

void ShowInfoBox(const BoxFrame& frame, std::initializer_list<BoxLine> lines);
