// The codes the lists and the database menu act on (after ReadMenuKey has passed over an
// extended key's zero, so the letters with the same codes act alike).
#pragma once
#include <cstdint>

enum ListKey : uint8_t {
  KeyEnter = 13, KeyEsc = 27, KeySpace = 32,
  KeyHome = 71, KeyUp = 72, KeyPgUp = 73, KeyLeft = 75, KeyRight = 77, KeyEnd = 79, KeyDown = 80, KeyPgDn = 81,
};
