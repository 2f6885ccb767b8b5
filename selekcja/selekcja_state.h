// What one run of SELEKCJA keeps from its command line to its end.
#pragma once
#include <cstdint>
#include <string>

#include "platform/rewrite.h"
#include "selekcja/record_kinds.h"

struct SelekcjaState {
  // The data file as the run names it: upper-cased, ".dat" added when it had no ".".
  std::string DataFileName;
  bool WindowMode = false;
  // The file DataFileName leads to (another letter case is the same file, and a
  // symbolic link leads on to its target).
  std::string DataHostPath;
  int32_t RecordCounts[KindCount + 1] = {};  // 1-based, by kind
  int32_t Total = 0;
  DirectoryLock Lock;    // held from the first read to the replacement
  DataRewrite Rewrite;  // the kept records, written as they are chosen
};

extern SelekcjaState Selekcja;

// A fresh state (tests start from it).
void ResetSelekcja();
