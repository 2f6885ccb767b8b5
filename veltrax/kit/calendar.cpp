/*
 * Checks dates against the Gregorian month lengths and writes them as text.
 */
#include "veltrax/kit/calendar.h"

// So 2000 is a leap year and 1900 is not.
bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// A month outside 1 to 12 gives 0, which leaves no valid day.
int DaysInMonth(int year, int month) {
  static const int Days[13] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12) return 0;
  return month == 2 && IsLeapYear(year) ? 29 : Days[month];
}

bool IsValidDate(const CalendarDate& date) {
  return date.Year >= FirstYear && date.Year <= LastYear && date.Month >= 1 && date.Month <= 12 &&
         date.Day >= 1 && date.Day <= DaysInMonth(date.Year, date.Month);
}

// 5 March 2024 becomes "5.3.2024".
std::string FormatDate(const CalendarDate& date) {
  return std::to_string(date.Day) + "." + std::to_string(date.Month) + "." + std::to_string(date.Year);
}
