// The seven items of the menu bar and the contract every submenu keeps with it.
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

// The next and the previous of the lines 1..count of a menu or list that wraps round.
inline int CycleNext(int line, int count) { return line >= count ? 1 : line + 1; }
inline int CyclePrevious(int line, int count) { return line <= 1 ? count : line - 1; }

// Moves SelectedMenu to the neighbour (1 after 7 going right, 7 after 1 going left), for
// the bar and the submenus.
void SelectNextMenu();
void SelectPreviousMenu();

// A submenu's way back: Esc or the space bar close it (MenuOpen false), the left and
// right arrows open the neighbouring item straight away (MenuOpen true); the work area
// is cleared either way. False, and nothing done, for any other key.
bool LeaveSubmenuOnKey(uint8_t key);
// How the editors that a submenu opens close (Enter, Esc or space): the work area is
// cleared and MenuOpen left false, so a saver afterwards leads back to the bar.
void CloseEditor();
