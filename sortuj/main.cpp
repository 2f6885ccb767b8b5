/*
 * Installs the terminal before the run, which takes the arguments and never returns.
 */
#include <string>
#include <vector>

#include "platform/terminal/terminal.h"
#include "sortuj/sortuj_run.h"

int main(int argc, char** argv) {
  InstallTerminal();
  RunSortuj(std::vector<std::string>(argv + 1, argv + argc));
}
