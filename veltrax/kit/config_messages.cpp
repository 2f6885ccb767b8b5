/*
 * Prints the start-up messages about the configuration file: the two about a missing file return
 * so that start-up goes on, the two about a bad one end the program.
 */
#include "veltrax/kit/config_messages.h"

#include "platform/codepage.h"
#include "platform/console.h"
#include "platform/dos.h"
#include "platform/keyboard.h"

void ReportConfigCreated() {
  WriteLn("Brak pliku konfiguracyjnego."_mz);
  WriteLn("Tworzę zbiór VELTRAX.CFG z domyślną konfiguracją."_mz);
}

// A separate call, so that the file can be written between the message and the wait.
void AwaitKeyAfterConfigCreated() {
  WriteLn();
  WriteLn("Naciśnij ENTER ..."_mz);
  WaitAndDropKey();
}

void ReportDamagedConfig() {
  WriteLn("Uszkodzony plik konfiguracyjny. Skasuj VELTRAX.CFG i ponownie uruchom program."_mz);
  ExitProgramWithCode(1);
}

void ReportUnknownPrinter() {
  WriteLn("Plik konfiguracyjny powinien zawierać nazwę drukarki:"_mz);
  WriteLn("STAR LC-15, STAR LC-20, EPSON FX-1170, EPSON LX-300"_mz);
  WriteLn("lub pustą linię oznaczającą wybór drukarki domyślnej."_mz);
  ExitProgramWithCode(1);
}
