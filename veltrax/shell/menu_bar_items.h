// The seven items of the menu bar: text, screen column and colour.
#pragma once
#include <cstdint>
#include <string_view>

struct MenuBarItem {
  std::string_view Text;
  int Column;
  uint8_t Colour;
};

inline constexpr int MenuBarItemCount = 7;
extern const MenuBarItem MenuBarItems[MenuBarItemCount + 1];  // 1..7

// Moves SelectedMenu to the neighbour (wrapping 1 and 7), for the bar and the submenus.
void SelectNextMenu();
void SelectPreviousMenu();
