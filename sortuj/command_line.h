// The command line: SORTUJ nazwa_pliku_z_danymi[.dat] [/s]
#pragma once
#include <string>
#include <vector>

struct CommandLine {
  bool Help = false;
  std::string DataFileName;  // empty when the first argument held a "/"
  bool SilentMode = false;
};

CommandLine ReadCommandLine(const std::vector<std::string>& args);
