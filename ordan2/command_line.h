// ORDAN2's command line: switches anywhere, the file worked on always the first argument.
#pragma once
#include <string>
#include <vector>

struct CommandLine {
  bool SilentMode = false;
  bool Help = false;
  // The first argument names an existing data file (its host path below).
  bool FileFound = false;
  std::string FileArgument;   // the first argument as given
  std::string DataHostPath;
};

CommandLine ReadCommandLine(const std::vector<std::string>& args);
