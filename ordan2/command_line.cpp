#include "ordan2/command_line.h"

#include "platform/dos.h"

namespace {

bool IsSilentSwitch(const std::string& a) { return a == "/s"; }
bool IsHelpSwitch(const std::string& a) { return a == "/?" || a == "/h" || a == "--help"; }

}  // namespace

CommandLine ReadCommandLine(const std::vector<std::string>& args) {
  CommandLine cl;
  cl.Help = args.empty();
  for (const std::string& a : args) {
    if (IsSilentSwitch(a)) cl.SilentMode = true;
    if (IsHelpSwitch(a)) cl.Help = true;
  }
  if (cl.Help) cl.SilentMode = false;
  if (args.empty()) return cl;

  // Only the first argument is ever worked on, so only it can make the run go ahead:
  // "/s NAME" must not rewrite a file called "/s". A switch is never taken for a name.
  cl.FileArgument = args.front();
  if (IsSilentSwitch(cl.FileArgument) || IsHelpSwitch(cl.FileArgument)) return cl;
  if (!RegularFileExists(cl.FileArgument)) return cl;
  if (auto host = FindExisting(cl.FileArgument)) {
    cl.FileFound = true;
    cl.DataHostPath = *host;
  }
  return cl;
}
