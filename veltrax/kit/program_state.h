// The shell's program-wide variables, set up at start-up and kept for the whole run.
#pragma once
#include <cstdint>
#include <string>

#include "platform/codepage.h"
#include "veltrax/kit/records.h"

inline constexpr const char* VersionMajor = "2";
inline constexpr const char* VersionMinor = "26";
// The version as the program shows it: "2.26".
std::string VersionText();

struct ShellRecord {
  std::string StartDir;  // DOS form, the program returns there at exit
  std::string HomeDir;   // where the sorters are looked for first
  CalendarDate TodayDate;
  std::string DayNames[7] = {"N", "Po", "Wt", std::string("Śr"_mz), "Cz", "Pt", "So"};  // by DayOfWeek
  uint8_t SelectedMenu = 1;  // 1..7
  bool MenuOpen = false;
  uint8_t MenuCursor[7] = {0, 1, 1, 1, 1, 1, 1};  // 1..6 (1: the file manager's highlighted row)
};

extern ShellRecord Shell;

// Today's date from the clock.
CalendarDate ReadTodayDate();

// Every program-wide record back to its state before start-up (tests start here).
void ResetProgramState();
