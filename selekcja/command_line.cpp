#include "selekcja/command_line.h"

#include "platform/dos_file_name.h"

CommandLine ReadCommandLine(const std::vector<std::string>& args) {
  CommandLine c;
  if (args.empty() || args.size() > 2 || args[0] == "/?" || args[0] == "/h" || args[0] == "/H") {
    c.Help = true;
    return c;
  }
  // Only the exact lower-case switch frames the output; "/W" is ignored like any other.
  c.WindowMode = args.size() == 2 && args[1] == "/w";
  // A "/" marks a switch, not a name: the run then ends at the existence test.
  if (args[0].find('/') != std::string::npos) return c;
  c.DataFileName = DosFileNameFromArgument(args[0], ".dat");
  return c;
}
