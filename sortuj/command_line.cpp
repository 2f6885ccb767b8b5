#include "sortuj/command_line.h"

#include <string_view>

#include "platform/codepage.h"
#include "platform/textfile.h"

CommandLine ReadCommandLine(int argc, const char* const* argv) {
  CommandLine c;
  if (argc < 2) {
    c.Help = true;
    return c;
  }
  std::string_view first = argv[1];
  if (first == "/?" || first == "/h" || first == "/H" || first == "--help") {
    c.Help = true;
    return c;
  }
  // A first argument with a "/" is taken for a switch: no name, and the run ends at
  // the existence test with the bad-name message.
  if (first.find('/') != std::string_view::npos) return c;
  std::string name(first.substr(0, MaxTextLength));
  if (name.find('.') == std::string::npos) name += ".dat";
  if (name.size() > MaxTextLength) name.resize(MaxTextLength);
  c.DataFileName = UpperAscii(name);
  c.SilentMode = argc > 2 && std::string_view(argv[2]) == "/s";
  return c;
}
