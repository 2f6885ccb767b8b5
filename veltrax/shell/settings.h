// The user's settings and the configuration file VELTRAX.CFG.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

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

// Reads the file (creating it with the current settings when it is missing); returns
// only on success, otherwise the program ends with its message and exit code 1.
void ReadConfig(const std::string& fileName, int optionCount, bool* options, int rateCount,
                uint8_t* rates, std::string& printerName, bool preferLx300);
void WriteConfig(const std::string& fileName, const std::string& printerName, const bool* options,
                 int optionCount, const uint8_t* rates, int rateCount);
[[noreturn]] void ExitProgram(const std::string& fileName, const std::string& printerName,
                              const bool* options, int optionCount, const uint8_t* rates,
                              int rateCount, std::string_view major, std::string_view minor,
                              const std::string& startDir);
