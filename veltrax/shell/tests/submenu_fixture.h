// A submenu of the bar run headless as the main loop calls it: text mode, its bar item
// selected, MenuOpen true, the default settings.
#pragma once
#include <string>

#include "platform/codepage.h"
#include "platform/dos.h"
#include "veltrax/kit/screen_kit.h"
#include "veltrax/kit/settings.h"
#include "veltrax/kit/tests/kit_fixture.h"

#include "platform/keys.h"

inline constexpr uint8_t Up = KeyUp, Left = KeyLeft, Right = KeyRight, Down = KeyDown;

struct SubmenuTest : ShellTest {
  uint8_t& Selected = Shell.SelectedMenu;
  bool& Open = Shell.MenuOpen;

  void OpenItem(uint8_t item) {
    SetDefaultSettings();
    Shell.StartDir = Shell.HomeDir = GetCurrentDir();
    EnterTextMode();
    Selected = item;
    Open = true;
  }
  static std::string Ext(uint8_t scanCode) { return HeadlessBackend::Ext(scanCode); }
  // Screen text as UTF-8.
  static std::string Text(int row, int column, int length) { return MazoviaToUtf8(ScreenText(row, column, length)); }
};
