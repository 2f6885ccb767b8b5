// The drop-down of a menu-bar item whose screen is not in this edition yet: an empty box
// under the item that keeps the submenu contract (Esc or Space back to the bar, the
// arrows to the neighbours, the saver leaves it as it is).
#pragma once
#include <cstdint>

void PlaceholderMenu(uint8_t item);
