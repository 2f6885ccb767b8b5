// The graphics title screen shown at start-up.
#pragma once
#include <string>
#include <string_view>

// The emblem page and the version page in turn, about three seconds each, until a key: a
// key on the first page goes on to the second, a key on the second ends it (both keys are
// read). homeDir is where the DOS edition looked for its graphics driver; the driver is
// built in here. Without a graphics adapter: the failure beep.
void TitleScreen(const std::string& homeDir, std::string_view major, std::string_view minor);
