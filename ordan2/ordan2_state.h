// What one run of ORDAN2 keeps from its command line to its end.
#pragma once
#include <string>

struct Ordan2State {
  bool SilentMode = false;
  // The data file's name as the first argument gives it, and as it is shown: a name
  // typed in a UTF-8 terminal, in the program's own letters.
  std::string ShownName;
  // The file that name leads to (a name of another letter case is the same file, as
  // DOS had it, and a symbolic link leads on to its target).
  std::string DataHostPath;
  // Where the old file is kept when the check left anything out: SORTUJ's backup name
  // for the file, beside the name that was given.
  std::string BackupHostPath;
};

extern Ordan2State Ordan2;
