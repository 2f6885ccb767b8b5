// The start of the graphics screens (the title and the clock).
#pragma once

// Graphics on; without a graphics adapter the failure beep sounds and false comes back.
bool StartGraphicsScreen();
