// The menu bar and the main loop from which every screen is opened.
#pragma once
#include <cstdint>

void DrawMenuBar(uint8_t item);
// The main loop; it ends the program only through ExitProgram.
[[noreturn]] void MainMenu();
