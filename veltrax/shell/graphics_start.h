// The start of the graphics screens (the title and the clock).
#pragma once
#include <cmath>

// Graphics on; without a graphics adapter the failure beep sounds and false comes back.
bool StartGraphicsScreen();

// Pixel positions are values rounded to the nearest whole number.
inline int Round(double v) { return static_cast<int>(std::lround(v)); }
