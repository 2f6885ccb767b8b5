// What one run of SORTUJ keeps from its command line to its end.
#pragma once
#include <string>

struct SortujState {
  // The data file as the run names it: upper-cased, ".dat" added when it had no ".".
  std::string DataFileName;
  bool SilentMode = false;
  // The existing file that DataFileName found (a name of another letter case is the
  // same file, as DOS had it).
  std::string DataHostPath;
};

extern SortujState Sortuj;
