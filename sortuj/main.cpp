#include "sortuj/sortuj_run.h"

#ifdef SORTUJ_WITH_TERMINAL
#include "platform/terminal/terminal.h"
#endif

int main(int argc, char** argv) {
#ifdef SORTUJ_WITH_TERMINAL
  InstallTerminal();
#endif
  RunSortuj(argc, argv);
}
