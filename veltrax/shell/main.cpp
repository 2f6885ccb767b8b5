/*
 * Installs the terminal for text and graphics before StartProgram looks for a keyboard.
 */
#include "platform/terminal/terminal.h"
#include "platform/terminal/terminal_graphics.h"
#include "veltrax/shell/startup.h"

int main(int argc, char** argv) {
  InstallTerminal();
  InstallTerminalGraphics();
  StartProgram(argc, argv);
}
