#include "veltrax/shell/self_check.h"

#include <string>

#include "platform/codepage.h"
#include "platform/console.h"
#include "platform/dos.h"
#include "platform/keyboard.h"
#include "platform/whole_file.h"
#include "veltrax/shell/self_stamp.h"

// The build writes the fingerprint over the zeros (buildtools/stamp_image). Still zeros
// means an unstamped build, which has nothing to compare with.
extern "C" {
volatile const char VeltraxSelfStamp[] = "VELTRAX-SELF-STAMP:0000000000000000";
}

void CheckOwnExecutable() {
  std::string stamp;
  for (std::size_t i = 0; i < SelfStampDigits; ++i) stamp += VeltraxSelfStamp[SelfStampMarker.size() + i];
  if (stamp == std::string(SelfStampDigits, '0')) return;
  std::string bytes;
  if (ReadFileBytes(ExecutablePath(), bytes) != 0) return;  // nothing to compare with
  const std::size_t at = FindSelfStamp(bytes);
  if (at != std::string::npos && SelfStampFor(bytes, at) == stamp) return;
  WriteLn("Rozmiar pliku programu VELTRAX jest inny niż po kompilacji."_mz);
  WriteLn("Program mógł zostać zmieniony, np. przez wirusa."_mz);
  Write("Przerwać pracę programu? (T/N) "_mz);
  uint8_t k = ReadKey();
  WriteLn();
  if (k == 'T' || k == 't') ExitProgramWithCode(0);
}
