// The text-mode colours SELEKCJA uses.
#pragma once
#include <cstdint>

// Colour numbers in VgaPalette's order: 12, for example, is its entry {255, 85, 85}.
inline constexpr uint8_t Black = 0;
inline constexpr uint8_t LightGrey = 7;
inline constexpr uint8_t LightGreen = 10;
inline constexpr uint8_t LightRed = 12;
inline constexpr uint8_t Yellow = 14;
inline constexpr uint8_t White = 15;
