// The empty drop-down of a bar item whose screen this edition does not have yet.
#pragma once
#include <cstdint>

void PlaceholderMenu(uint8_t item);
