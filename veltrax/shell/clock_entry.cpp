#include "veltrax/shell/clock_entry.h"

#include "veltrax/kit/screen_kit.h"

// The graphics screens are not part of this edition yet: the clock does what it does where
// graphics can't be started, the failure tone, and returns at once.
void EndMenuClock() { FailureBeep(); }
