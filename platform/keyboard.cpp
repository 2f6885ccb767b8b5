#include "platform/keyboard.h"

#include <deque>

#include "platform/console.h"
#include "platform/screen_backend.h"

namespace {
std::deque<uint8_t> KeyBuffer;
void (*EndAction)() = nullptr;

// True when keys may still come; otherwise the end action runs (when there is one).
bool KeysMayCome(const ScreenBackend* b) {
  if (b && !b->KeyInputEnded()) return true;
  if (EndAction) EndAction();
  return false;
}
}  // namespace

void SetKeyboardEndAction(void (*action)()) { EndAction = action; }

bool WaitForKey(std::optional<int64_t> deadlineMs) {
  while (KeyBuffer.empty()) {
    PresentScreen();
    ScreenBackend* b = ActiveScreenBackend();
    if (!KeysMayCome(b)) return false;
    if (!b->WaitForKeys(KeyBuffer, deadlineMs)) {
      // An ended input returns at once: that is no deadline reached.
      if (KeyBuffer.empty()) KeysMayCome(b);
      return !KeyBuffer.empty();
    }
  }
  return true;
}

bool KeyPressed() {
  if (!KeyBuffer.empty()) return true;
  ScreenBackend* b = ActiveScreenBackend();
  if (!KeysMayCome(b)) return false;
  // A zero wait: whatever has arrived by now.
  b->WaitForKeys(KeyBuffer, int64_t{-1});
  if (KeyBuffer.empty()) KeysMayCome(b);
  return !KeyBuffer.empty();
}

uint8_t ReadKey() {
  WaitForKey(std::nullopt);
  if (KeyBuffer.empty()) return 27;  // no keyboard at all: Esc, so that loops end
  uint8_t k = KeyBuffer.front();
  KeyBuffer.pop_front();
  return k;
}

void WaitAndDropKey() {
  WaitForKey(std::nullopt);
  ReadKey();
}

uint8_t ReadKeyCode() {
  uint8_t k = ReadKey();
  if (k == 0) k = ReadKey();
  return k;
}

void ClearKeyBuffer() { KeyBuffer.clear(); }
