/*
 * Writes loading problems as plain lines and waits for a key. A missing file returns to the
 * caller; an exceeded limit ends the program with code 0.
 */
#include "veltrax/database/load_messages.h"

#include <string>

#include "platform/codepage.h"
#include "platform/console.h"
#include "platform/dos.h"
#include "platform/keyboard.h"

void ReportMissingFile(const std::string& dataFileName) {
  std::string line = "Brak pliku ";
  line += dataFileName;
  line += ". Skorzystaj z menu Pliki aby go utworzyć."_mz;
  WriteLn(line);
  WriteLn();
  WriteLn("Naciśnij ENTER ..."_mz);
  WaitAndDropKey();
}

// The excess is the number over the limit: 17 sellers against 15 give 2.
void ReportLimitAndEnd(long excess, std::string_view what, std::string_view advice) {
  WriteLn();
  std::string line;
  line += "Przekroczona została o "_mz;
  line += std::to_string(excess);
  line += what;
  WriteLn(line);
  WriteLn(advice);
  WriteLn("Naciśnij jakiś klawisz ..."_mz);
  WriteLn();
  WaitAndDropKey();
  ExitProgramWithCode(0);
}
