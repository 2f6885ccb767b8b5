#include "veltrax/kit/settings.h"

#include "platform/codepage.h"
#include "platform/console.h"
#include "platform/dos.h"
#include "platform/numbers.h"
#include "platform/rewrite.h"
#include "platform/textfile.h"
#include "veltrax/kit/config_messages.h"
#include "veltrax/kit/program_state.h"

SettingsRecord Settings;

namespace {

const char* const PrinterNames[] = {"STAR LC-15", "STAR LC-20", "EPSON LX-300", "EPSON FX-1170"};

void CheckIo(int err, const std::string& name) {
  if (err) RunTimeError(err, name);
}

void WriteOptionsAndRates(TextWriter& w, const SettingsRecord& s) {
  std::string line;
  for (int i = 1; i <= OptionCount; ++i) line += s.Options[i] ? '1' : '0';
  WriteTextLine(w, line);
  for (int i = 1; i <= RateCount; ++i) WriteTextLine(w, std::to_string(s.VatRates[i]));
}

// The new file is written beside the old one, synced, and takes its name by a rename, as
// the tools replace a data file: a failure or a kill at any moment leaves the old settings
// or the new ones, never an empty file that the next start would refuse. A failure keeps
// the old file and ends the program with the run-time error report.
// dosDir: the directory of the file (empty: the current one).
void ReplaceConfigFile(const SettingsRecord& s, bool withPrinterLine, const std::string& dosDir = {}) {
  const std::string name = UpperAscii(s.ConfigFileName);
  std::string dosPath = name;
  if (!dosDir.empty()) dosPath = dosDir + (dosDir.back() == '\\' ? "" : "\\") + name;
  const std::string hostPath = HostPathForWrite(dosPath);
  // The temporary file is the tools' own: never while one of them works in the directory.
  DirectoryLock lock;
  if (int err = LockForAppend(lock, hostPath)) RunTimeError(err, name);
  DataRewrite rewrite;
  BeginRewrite(rewrite, hostPath);
  WriteOptionsAndRates(rewrite.Temp, s);
  if (withPrinterLine) WriteTextLine(rewrite.Temp, s.PrinterName);
  FinishRewriteTemp(rewrite);
  ReplaceWithoutBackup(rewrite);
  Unlock(lock);
}

}  // namespace
void SetDefaultSettings() {
  Settings = SettingsRecord{};
  for (int i = 1; i <= OptionCount; ++i) Settings.Options[i] = true;
  Settings.Options[PrintToFile] = false;
  Settings.Options[AutoLoadData] = false;
  Settings.Options[SortOnFirstLoadOnly] = false;
  Settings.Options[QuickSortTool] = false;
  Settings.VatRates[0] = 100;
  Settings.VatRates[1] = 0;
  Settings.VatRates[2] = 7;
  Settings.VatRates[3] = 22;
}

void ReadConfig(SettingsRecord& settings, bool preferLx300) {
  const std::string name = UpperAscii(settings.ConfigFileName);
  // A FIFO or a device under the name would hold the start up or feed it an endless line.
  if (SpecialFileExists(name)) ReportDamagedConfig();
  if (!RegularFileExists(name)) {
    ReportConfigCreated();
    ReplaceConfigFile(settings, false);
    AwaitKeyAfterConfigCreated();
  }
  auto hostPath = FindExisting(name);
  TextReader r;
  CheckIo(hostPath ? OpenRegularTextReader(r, *hostPath) : DosFileNotFound, name);
  std::string line = ReadTextLine(r);
  if (static_cast<int>(line.size()) != OptionCount) {
    CloseTextReader(r);
    ReportDamagedConfig();
  }
  for (int i = 1; i <= OptionCount; ++i) settings.Options[i] = line[static_cast<std::size_t>(i - 1)] != '0';
  long errorSum = 0;
  for (int i = 1; i <= RateCount; ++i) {
    long value = 0;
    errorSum += ConvertInteger(ReadTextLine(r), value);
    settings.VatRates[i] = static_cast<uint8_t>(value & 0xFF);
  }
  if (errorSum != 0) {
    CloseTextReader(r);
    ReportDamagedConfig();
  }
  std::string printer = ReadTextLine(r);
  if (r.Error) RunTimeError(r.Error, name);
  CloseTextReader(r);
  if (!printer.empty()) {
    bool known = false;
    for (const char* p : PrinterNames) known = known || printer == p;
    if (!known) ReportUnknownPrinter();
    settings.PrinterName = printer;
  } else {
    settings.PrinterName = preferLx300 ? "EPSON LX-300" : "STAR LC-20";
  }
}

void WriteConfig(const SettingsRecord& settings) { ReplaceConfigFile(settings, true); }

void SaveConfig() { ReplaceConfigFile(Settings, true, Shell.StartDir); }
