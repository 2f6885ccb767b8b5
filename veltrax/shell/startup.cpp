#include "veltrax/shell/startup.h"

#include <string>

#include "platform/codepage.h"
#include "platform/console.h"
#include "platform/dos.h"
#include "platform/keyboard.h"
#include "platform/textfile.h"
#include "veltrax/kit/database_state.h"
#include "veltrax/database/data_file_format.h"
#include "veltrax/database/load_data_file.h"
#include "veltrax/kit/invoice_document.h"
#include "veltrax/shell/clock_screen.h"
#include "veltrax/shell/main_menu.h"
#include "veltrax/kit/program_state.h"
#include "veltrax/kit/screen_kit.h"
#include "veltrax/shell/self_check.h"
#include "veltrax/kit/settings.h"
#include "veltrax/kit/transfer_order.h"
#include "veltrax/shell/title_screen.h"

namespace {

void WriteUsageLines(std::string_view major, std::string_view minor) {
  std::string first = "Veltrax (wersja ";
  first.append(major);
  first += '.';
  first.append(minor);
  first += ')';
  const std::string_view lines[] = {
      first,
      "Wpisanie VELTRAX [/?|/H] wyświetla tę stronę."_mz,
      "Składnia:  VELTRAX [nazwa[.DAT]]"_mz,
      "              nazwa[.DAT] - dane z pliku nazwa.dat bedą wgrane automatycznie"_mz,
  };
  for (std::string_view line : lines) {
    WriteLn(line);
    WriteLn();
  }
  WriteLn();
}

bool IsHelpRequest(std::string_view p) { return p == "/?" || p == "/h" || p == "/H"; }

// A file named on the command line that exists but can't be read (a FIFO or a device
// among them) would stop the program with a run-time error while it is counted; it is
// reported as a bad parameter.
bool UnreadableDataFile(const std::string& name) {
  if (!FindExisting(name)) return false;  // missing: the loader says so
  TextReader r;
  int err = OpenDataFileReporting(r, name);
  CloseTextReader(r);
  return err != 0;
}

// Keys that can never come again end the run as a hang-up would: the terminal put back
// where there still is one, nothing saved. Every key loop would otherwise go round for ever.
[[noreturn]] void EndWithoutKeyboard() { ExitProgramWithCode(1); }

}  // namespace

void ShowUsage(std::string_view major, std::string_view minor) {
  WriteUsageLines(major, minor);
  ExitProgramWithCode(0);
}

void StartProgram(int argc, char** argv) {
  const std::string parameter = argc > 1 ? argv[1] : "";
  // The usage text is plain lines; everything else needs the terminal's screen and keys.
  if (!HaveKeyboard() && !IsHelpRequest(parameter))
    ExitWithErrorLine("VELTRAX: brak terminala. Program pracuje na ekranie i z klawiaturą terminala."_mz, 1);
  SetKeyboardEndAction(EndWithoutKeyboard);
  CheckOwnExecutable();
  Shell.StartDir = GetCurrentDir();
  Shell.HomeDir = Shell.StartDir;
  const CalendarDate today = ReadTodayDate();
  InvoiceDocument.SaleDate = today;
  InvoiceDocument.IssueDate = today;
  TransferOrder.TransferDate = today;
  InvoiceDocument.PaymentDate = today;
  Shell.TodayDate = today;
  SetDefaultSettings();
  InvoiceDocument.PaymentTermDays = 14;
  ReadConfig(Settings, false);

  Database.DataFileName = "VELTRAX.DAT";
  if (Settings.Options[AutoLoadData]) LoadDataFile(Database.DataFileName, true, false);
  else Database.DataFileName.clear();

  if (IsHelpRequest(parameter)) ShowUsage(VersionMajor, VersionMinor);
  if (!Settings.Options[AutoLoadData] && !parameter.empty() &&
      parameter.find('/') == std::string::npos) {
    Database.DataFileName = CompleteDataFileName(parameter);
    if (UnreadableDataFile(Database.DataFileName)) {
      TextColor(White);
      WriteLn("Próba uruchomienia programu do sortowania nie powiodła się."_mz);
      WriteLn("BŁĘDNY PARAMETR LUB BŁĄD ODCZYTU PLIKU."_mz);
      TextColor(LightGrey);
      WriteUsageLines(VersionMajor, VersionMinor);
      ExitProgramWithCode(1);
    }
    LoadDataFile(Database.DataFileName, true, false);
  }

  // The font and the driver are built in, so nothing can fail to register; the clock
  // becomes the key wait's saver here.
  SetSaverHook([](const std::string& homeDir) { RunClock(0, homeDir); });
  if (Settings.Options[ShowTitle]) TitleScreen(Shell.HomeDir, VersionMajor, VersionMinor);

  EnterTextMode();
  ColourOnBlack(Black);
  ClrScr();
  SetCursorVisible(false);
  Shell.SelectedMenu = 1;
  for (int i = 1; i <= 6; ++i) Shell.MenuCursor[i] = 1;
  Shell.MenuOpen = false;
  MainMenu();
}
