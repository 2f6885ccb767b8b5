// A VELTRAX that writes the settings of DIR/VELTRAX.CFG with option 3 switched on, for the
// tests that make its writes fail or kill it (VELTRAX_FAULT is read once per process).
// Exit code: 0 when the file was written, else the code the program ended with.
#include <unistd.h>

#include "platform/headless.h"
#include "veltrax/kit/settings.h"

int main(int argc, char** argv) {
  if (argc != 2 || chdir(argv[1]) != 0) return 64;
  HeadlessBackend backend;
  SetDefaultSettings();
  Settings.Options[PrintToFile] = true;
  try {
    WriteConfig(Settings);
  } catch (const ProgramEnded& e) {
    return e.Code;
  }
  return 0;
}
