#include <string>
#include <vector>

#include "ordan2/ordan2_run.h"

#ifdef ORDAN2_WITH_TERMINAL
#include "platform/terminal/terminal.h"
#endif

int main(int argc, char** argv) {
#ifdef ORDAN2_WITH_TERMINAL
  InstallTerminal();
#endif
  RunOrdan2(std::vector<std::string>(argv + 1, argv + argc));
}
