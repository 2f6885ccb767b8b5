// What one run of SELEKCJA keeps from its command line to its end.
#pragma once
#include <cstdint>
#include <string>

#include "platform/rewrite.h"
#include "selekcja/record_kinds.h"

// The kept records are written here, in the current directory, before they take the
// data file's place.
inline constexpr const char* TempFileName = "@#$.@#$";

struct SelekcjaState {
  // The data file as the run names it: upper-cased, ".dat" added when it had no ".".
  std::string DataFileName;
  bool WindowMode = false;
  // The existing file DataFileName found (another letter case is the same file).
  std::string DataHostPath;
  int32_t RecordCounts[KindCount + 1] = {};  // 1-based, by kind
  int32_t Total = 0;
  DirectoryLock Lock;  // held from the first read to the replacement
};

extern SelekcjaState Selekcja;

// A fresh state (tests start from it).
void ResetSelekcja();
