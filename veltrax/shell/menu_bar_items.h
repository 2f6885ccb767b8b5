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

// The neighbour of a bar item (7 after 1 going left, 1 after 7 going right).
inline uint8_t NeighbourMenu(uint8_t item, bool right) {
  if (right) return item >= MenuBarItemCount ? 1 : static_cast<uint8_t>(item + 1);
  return item <= 1 ? MenuBarItemCount : static_cast<uint8_t>(item - 1);
}
// Moves SelectedMenu to the neighbour, for the bar and the submenus.
void SelectNextMenu();
void SelectPreviousMenu();
