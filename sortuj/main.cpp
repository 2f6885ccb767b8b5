#include "platform/terminal/terminal.h"
#include "sortuj/sortuj_run.h"

int main(int argc, char** argv) {
  InstallTerminal();
  RunSortuj(argc, argv);
}
