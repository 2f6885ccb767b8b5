#include "platform/terminal/terminal.h"
#include "veltrax/shell/startup.h"

int main(int argc, char** argv) {
  InstallTerminal();
  StartProgram(argc, argv);
}
