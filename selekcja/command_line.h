// The command line: SELEKCJA nazwa_pliku_z_danymi[.dat] [/w]
#pragma once
#include <string>
#include <vector>

struct CommandLine {
  bool Help = false;
  std::string DataFileName;  // empty when the first argument held a "/"
  bool WindowMode = false;
};

CommandLine ReadCommandLine(const std::vector<std::string>& args);
