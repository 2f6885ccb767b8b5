#include "veltrax/shell/self_check.h"

#include <sys/stat.h>

#include <cstdlib>

#include "platform/codepage.h"
#include "platform/console.h"
#include "platform/dos.h"
#include "platform/keyboard.h"

// The build writes the executable's size over the zeros (buildtools/stamp_size). Still
// zeros means an unstamped build, which has nothing to compare with.
extern "C" {
volatile const char VeltraxSizeStamp[] = "VELTRAX-SIZE-STAMP:000000000000";
}

namespace {
constexpr int StampDigitsFrom = 19;
constexpr int StampDigits = 12;
}  // namespace

void CheckOwnSize() {
  long long recorded = 0;
  for (int i = 0; i < StampDigits; ++i) recorded = recorded * 10 + (VeltraxSizeStamp[StampDigitsFrom + i] - '0');
  if (recorded == 0) return;
  struct stat st;
  std::string self = ExecutablePath();
  if (self.empty() || stat(self.c_str(), &st) != 0) return;
  if (st.st_size == recorded) return;
  WriteLn("Rozmiar pliku programu VELTRAX jest inny niż po kompilacji."_mz);
  WriteLn("Program mógł zostać zmieniony, np. przez wirusa."_mz);
  Write("Przerwać pracę programu? (T/N) "_mz);
  uint8_t k = ReadKey();
  WriteLn();
  if (k == 'T' || k == 't') ExitProgramWithCode(0);
}
