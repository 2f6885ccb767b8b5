#include "selekcja/command_line.h"

#include "platform/codepage.h"
#include "platform/textfile.h"

CommandLine ReadCommandLine(const std::vector<std::string>& args) {
  CommandLine c;
  if (args.empty() || args.size() > 2 || args[0] == "/?" || args[0] == "/h" || args[0] == "/H") {
    c.Help = true;
    return c;
  }
  // Only the exact lower-case switch frames the output; "/W" is ignored like any other.
  c.WindowMode = args.size() == 2 && args[1] == "/w";
  const std::string& first = args[0];
  // A "/" marks a switch, not a name: the run then ends at the existence test.
  if (first.find('/') != std::string::npos) return c;
  std::string name = first.substr(0, MaxTextLength);
  if (name.find('.') == std::string::npos) name += ".dat";
  if (name.size() > MaxTextLength) name.resize(MaxTextLength);
  c.DataFileName = UpperAscii(name);
  return c;
}
