// The codes of the keys as DOS delivers them: plain keys as their character, a cursor or
// function key as a zero followed by its scan code. Menus and lists compare the code
// alone, so a letter that shares a scan code ("H", "P", "K", "M") acts like that key.
#pragma once
#include <cstdint>

enum DosKey : uint8_t {
  KeyBackspace = 8,
  KeyEnter = 13,
  KeyEsc = 27,
  KeySpace = 32,
  // Scan codes, after the zero.
  KeyShiftTab = 15,
  KeyF1 = 59, KeyF2, KeyF3, KeyF4, KeyF5, KeyF6, KeyF7, KeyF8, KeyF9, KeyF10,
  KeyHome = 71, KeyUp = 72, KeyPgUp = 73, KeyLeft = 75, KeyRight = 77,
  KeyEnd = 79, KeyDown = 80, KeyPgDn = 81, KeyIns = 82, KeyDel = 83,
  KeyF11 = 133, KeyF12 = 134,
};
