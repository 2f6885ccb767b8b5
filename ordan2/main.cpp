/*
 * Sets up the terminal, then hands the arguments to a run that ends the process.
 */
#include <string>
#include <vector>

#include "ordan2/ordan2_run.h"
#include "platform/terminal/terminal.h"

int main(int argc, char** argv) {
  InstallTerminal();
  RunOrdan2(std::vector<std::string>(argv + 1, argv + argc));
}
