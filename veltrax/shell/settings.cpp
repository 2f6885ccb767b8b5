/*
 * Keeps the settings in memory and moves them to and from a small text file: a line with one digit
 * for each option, a line for each VAT rate, then the printer name. ReadConfig creates a missing
 * file from the values passed in and then reads it back like an existing one, so
 * SetDefaultSettings has to run first. ExitProgram saves if the option asks for it, then gives
 * back the screen and the starting directory.
 */
#include "veltrax/shell/settings.h"

#include <cerrno>
#include <cstdlib>

#include "platform/codepage.h"
#include "platform/console.h"
#include "platform/dos.h"
#include "platform/keyboard.h"
#include "platform/numbers.h"
#include "platform/textfile.h"
#include "veltrax/shell/screen_kit.h"

SettingsRecord Settings;

namespace {

const char* const PrinterNames[] = {"STAR LC-15", "STAR LC-20", "EPSON LX-300", "EPSON FX-1170"};

[[noreturn]] void DamagedConfig() {
  WriteLn("Uszkodzony plik konfiguracyjny. Skasuj VELTRAX.CFG i ponownie uruchom program."_mz);
  ExitProgramWithCode(1);
}

void CheckIo(int err, const std::string& name) {
  if (err) RunTimeError(err, name);
}

void WriteOptionsAndRates(TextWriter& w, const bool* options, int optionCount, const uint8_t* rates,
                          int rateCount) {
  std::string line;
  for (int i = 1; i <= optionCount; ++i) line += options[i] ? '1' : '0';
  WriteTextLine(w, line);
  for (int i = 1; i <= rateCount; ++i) WriteTextLine(w, std::to_string(rates[i]));
}

}  // namespace

void SetDefaultSettings() {
  Settings = SettingsRecord{};
  // Everything is switched on first; the options that start off follow by name.
  for (int i = 1; i <= OptionCount; ++i) Settings.Options[i] = true;
  Settings.Options[PrintToFile] = false;
  Settings.Options[AutoLoadData] = false;
  Settings.Options[SortOnFirstLoadOnly] = false;
  Settings.Options[QuickSortTool] = false;
  Settings.VatRates[0] = 100;
  Settings.VatRates[1] = 0;
  Settings.VatRates[2] = 7;
  Settings.VatRates[3] = 22;
  Settings.ConfigFileName = "VELTRAX.CFG";
}

void ReadConfig(const std::string& fileName, int optionCount, bool* options, int rateCount,
                uint8_t* rates, std::string& printerName, bool preferLx300) {
  const std::string name = UpperAscii(fileName);
  if (!RegularFileExists(name)) {
    WriteLn("Brak pliku konfiguracyjnego."_mz);
    WriteLn("Tworzę zbiór VELTRAX.CFG z domyślną konfiguracją."_mz);
    TextWriter w;
    const std::string hostPath = HostPathForWrite(name);
    CheckIo(CreateTextWriter(w, hostPath), name);
    // This new file gets no printer name, unlike one from WriteConfig; an empty name is settled at
    // the end of this function.
    WriteOptionsAndRates(w, options, optionCount, rates, rateCount);
    CheckIo(CloseTextWriter(w), name);
    WriteLn();
    WriteLn("Naciśnij ENTER ..."_mz);
    WaitForKey(std::nullopt);
    ReadKey();
  }
  auto hostPath = FindExisting(name);
  TextReader r;
  CheckIo(hostPath ? OpenTextReader(r, *hostPath) : DosFileNotFound, name);
  std::string line = ReadTextLine(r);
  // The length must match exactly, 12 characters for 12 options, before an option is changed.
  if (static_cast<int>(line.size()) != optionCount) {
    CloseTextReader(r);
    DamagedConfig();
  }
  // The text counts from 0 and the options from 1, so the first character is option 1. Whatever is
  // not '0' switches the option on.
  for (int i = 1; i <= optionCount; ++i) options[i] = line[static_cast<std::size_t>(i - 1)] != '0';
  // All rate lines are read before the sum is tested, so one bad line is enough to reject the
  // file.
  long errorSum = 0;
  for (int i = 1; i <= rateCount; ++i) {
    long value = 0;
    errorSum += ConvertInteger(ReadTextLine(r), value);
    // Only the low byte is kept: 22 stays 22, while 278 would also become 22.
    rates[i] = static_cast<uint8_t>(value & 0xFF);
  }
  if (errorSum != 0) {
    CloseTextReader(r);
    DamagedConfig();
  }
  std::string printer = ReadTextLine(r);
  if (r.Error) RunTimeError(r.Error, name);
  CloseTextReader(r);
  if (!printer.empty()) {
    bool known = false;
    // The name has to match an entry exactly, including case and spaces.
    for (const char* p : PrinterNames) known = known || printer == p;
    if (!known) {
      WriteLn("Plik konfiguracyjny powinien zawierać nazwę drukarki:"_mz);
      WriteLn("STAR LC-15, STAR LC-20, EPSON FX-1170, EPSON LX-300"_mz);
      WriteLn("lub pustą linię oznaczającą wybór drukarki domyślnej."_mz);
      ExitProgramWithCode(1);
    }
    printerName = printer;
  } else {
    printerName = preferLx300 ? "EPSON LX-300" : "STAR LC-20";
  }
}

void WriteConfig(const std::string& fileName, const std::string& printerName, const bool* options,
                 int optionCount, const uint8_t* rates, int rateCount) {
  // The same upper-case form as in ReadConfig, so that both mean the same file.
  const std::string name = UpperAscii(fileName);
  TextWriter w;
  CheckIo(CreateTextWriter(w, HostPathForWrite(name)), name);
  WriteOptionsAndRates(w, options, optionCount, rates, rateCount);
  WriteTextLine(w, printerName);
  // The only check after the file is created, so a failed write can show up no earlier than here.
  CheckIo(CloseTextWriter(w), name);
}

void ExitProgram(const std::string& fileName, const std::string& printerName, const bool* options,
                 int optionCount, const uint8_t* rates, int rateCount, std::string_view major,
                 std::string_view minor, const std::string& startDir) {
  if (options[SaveOnExit]) WriteConfig(fileName, printerName, options, optionCount, rates, rateCount);
  // The text screen goes back to the terminal's own; the exit line is written there.
  SetCursorVisible(true);
  ColourOnBlack(LightGrey);
  LeaveScreen();
  WriteLn();
  std::string line = "VELTRAX ";
  line.append(major);
  line += '.';
  line.append(minor);
  WriteLn(line);
  // The directory comes last: the screen is already given back and the version line written if
  // this fails.
  int err = ChangeDir(startDir);
  if (err) RunTimeError(err, startDir);
  ExitProgramWithCode(0);
}
