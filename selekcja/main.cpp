/*
 * Installs the terminal before the run, which gets the arguments without the program's name.
 */
#include <string>
#include <vector>

#include "platform/terminal/terminal.h"
#include "selekcja/selekcja_run.h"

int main(int argc, char** argv) {
  InstallTerminal();
  RunSelekcja(std::vector<std::string>(argv + 1, argv + argc));
}
