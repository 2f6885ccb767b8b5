// Calendar dates of the years the program knows, 1980 to 2099.
#pragma once
#include <cstdint>
#include <string>

#include "platform/clock.h"  // DayOfWeekOf
#include "veltrax/kit/records.h"

inline constexpr int FirstYear = 1980, LastYear = 2099;

bool IsLeapYear(int year);
int DaysInMonth(int year, int month);
// Year 1980..2099, month 1..12, day 1..the month's length.
bool IsValidDate(const CalendarDate& date);
// The date as the screens and printouts show it: day.month.year without leading zeros.
std::string FormatDate(const CalendarDate& date);
