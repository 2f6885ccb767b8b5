// The 16 colours of the PC's palette, by colour number, as red, green, blue: the text
// screen's colours and the graphics screen's alike.
#pragma once
#include <cstdint>

struct Rgb {
  uint8_t R, G, B;
};

inline constexpr Rgb VgaPalette[16] = {
    {0, 0, 0},      {0, 0, 170},     {0, 170, 0},     {0, 170, 170},
    {170, 0, 0},    {170, 0, 170},   {170, 85, 0},    {170, 170, 170},
    {85, 85, 85},   {85, 85, 255},   {85, 255, 85},   {85, 255, 255},
    {255, 85, 85},  {255, 85, 255},  {255, 255, 85},  {255, 255, 255},
};
