// The clock of the end menu's " Zegar  ", in clock mode; it returns when a key is there.
#pragma once

void EndMenuClock();
