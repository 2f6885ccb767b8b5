#include "sortuj/command_line.h"

#include "platform/dos_file_name.h"

CommandLine ReadCommandLine(const std::vector<std::string>& args) {
  CommandLine c;
  if (args.empty() || args[0] == "/?" || args[0] == "/h" || args[0] == "/H" || args[0] == "--help") {
    c.Help = true;
    return c;
  }
  // A first argument with a "/" is taken for a switch: no name, and the run ends at
  // the existence test with the bad-name message.
  if (args[0].find('/') != std::string::npos) return c;
  c.DataFileName = DosFileNameFromArgument(args[0], ".dat");
  c.SilentMode = args.size() > 1 && args[1] == "/s";
  return c;
}
