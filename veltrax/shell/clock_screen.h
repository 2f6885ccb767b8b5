// The analogue clock: the screen saver (mode 0, all dark grey) and the end menu's clock
// (mode 1, in colour).
#pragma once
#include <string>

// Runs until a key is available, which it leaves unread; the text screen comes back whole
// with the caller's next present. homeDir is where the DOS edition looked for its graphics
// driver; the driver is built in here. Without a graphics adapter: the failure beep.
void RunClock(int mode, const std::string& homeDir);
