// The user's settings and the configuration file VELTRAX.CFG.
#pragma once
#include <cstdint>
#include <string>

enum OptionNumber {
  ShowTitle = 1,
  ScreenSaver,
  PrintToFile,
  AutoLoadData,
  ClearWithoutSeller,
  GrossPriceEntry,
  RoundGrossToNet,
  BillThanks,
  BillInterestWarning,
  SaveOnExit,
  SortOnFirstLoadOnly,
  QuickSortTool,
};

inline constexpr int OptionCount = 12;
inline constexpr int RateCount = 3;

struct SettingsRecord {
  std::string ConfigFileName = "VELTRAX.CFG";
  bool Options[OptionCount + 1] = {};   // 1..12
  uint8_t VatRates[RateCount + 1] = {};  // entry 0 is the exempt mark 100
  std::string PrinterName = "STAR LC-20";
};

extern SettingsRecord Settings;

// Options 1, 2, 5-10 on, 3, 4, 11, 12 off; rates 100, 0, 7, 22; "VELTRAX.CFG".
void SetDefaultSettings();

// Reads the file named by ConfigFileName into the record (creating it with the record's
// current settings when it is missing); returns only on success, otherwise the program
// ends with its message and exit code 1. An empty printer line chooses the default model.
void ReadConfig(SettingsRecord& settings, bool preferLx300);
// Writes the options, the rates and the printer name to the file named by ConfigFileName.
void WriteConfig(const SettingsRecord& settings);
// The program's settings into the VELTRAX.CFG that start-up read, in StartDir, whatever
// directory the file manager has made current since; the current directory stays.
void SaveConfig();
