/*
 * Gives the program its date, time of day and delays through one replaceable pointer, and does its
 * own Gregorian calendar arithmetic. The free functions forward to Current, which starts at the
 * real clock. The fake clock adds its elapsed milliseconds to its start moment and goes through a
 * day number and back to get a date. LocalToUtc uses the C library's time zone rules and doesn't
 * consult the installed source.
 */
#include "platform/clock.h"

#include <ctime>
#include <thread>
#include <chrono>

namespace {

struct RealClock : ClockSource {
  DateTime Now() override {
    timespec ts;
    clock_gettime(CLOCK_REALTIME, &ts);
    tm local;
    localtime_r(&ts.tv_sec, &local);
    DateTime d;
    d.Year = static_cast<uint16_t>(local.tm_year + 1900);
    d.Month = static_cast<uint16_t>(local.tm_mon + 1);
    d.Day = static_cast<uint16_t>(local.tm_mday);
    d.DayOfWeek = static_cast<uint16_t>(local.tm_wday);
    d.Hour = static_cast<uint16_t>(local.tm_hour);
    d.Minute = static_cast<uint16_t>(local.tm_min);
    d.Second = static_cast<uint16_t>(local.tm_sec);
    // tv_nsec stays below 1,000,000,000, so this gives 0 to 99.
    d.Hundredths = static_cast<uint16_t>(ts.tv_nsec / 10000000);
    return d;
  }
  int64_t SteadyMs() override {
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<int64_t>(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
  }
  void SleepMs(int64_t ms) override {
    if (ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
  }
};

RealClock TheRealClock;
// Not null, since SetClockSource puts the real clock in place of nullptr. An installed source
// isn't owned and must outlive its use here.
ClockSource* Current = &TheRealClock;

// Days since 1970-01-01, negative before it. Years are counted from March, so a leap day comes
// last and month lengths fit one formula. For 1970-01-01, y becomes 1969, era 4, yoe 369, doy 306
// and doe 135080, which gives 584388 + 135080 - 719468 = 0.
int64_t DaysFromCivil(int y, int m, int d) {
  y -= m <= 2;
  const int era = (y >= 0 ? y : y - 399) / 400;
  const int yoe = y - era * 400;
  const int doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return static_cast<int64_t>(era) * 146097 + doe - 719468;
}

// The inverse of DaysFromCivil: day 0 gives era 4, yoe 369, doy 306 and mp 10, so January 1, and
// the year goes up by one to 1970.
void CivilFromDays(int64_t z, int& y, int& m, int& d) {
  z += 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const int64_t doe = z - era * 146097;
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int64_t mp = (5 * doy + 2) / 153;
  d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  y = static_cast<int>(yoe + era * 400 + (m <= 2));
}

}  // namespace

uint16_t DayOfWeekOf(int year, int month, int day) {
  int64_t days = DaysFromCivil(year, month, day);  // 1970-01-01 was a Thursday
  // The remainder is negative before 1970 (-6 to 6); adding 11 makes it positive and places day 0
  // on 4, Thursday. Day -1 gives 10 % 7 = 3, Wednesday.
  return static_cast<uint16_t>(((days % 7) + 11) % 7);
}

DateTime ClockNow() { return Current->Now(); }
int64_t ClockSteadyMs() { return Current->SteadyMs(); }
void ClockSleepMs(int64_t ms) { Current->SleepMs(ms); }
void SetClockSource(ClockSource* source) { Current = source ? source : &TheRealClock; }
ClockSource& CurrentClock() { return *Current; }

void FakeClock::Set(uint16_t year, uint16_t month, uint16_t day, uint16_t hour, uint16_t minute,
                    uint16_t second) {
  Start = DateTime{year, month, day, DayOfWeekOf(year, month, day), hour, minute, second, 0};
  Ms = 0;
}

DateTime FakeClock::Now() {
  int64_t startSec = DaysFromCivil(Start.Year, Start.Month, Start.Day) * 86400 + Start.Hour * 3600 +
                     Start.Minute * 60 + Start.Second;
  // Carries pass through the day number: 1500 ms after 23:59:59 is 00:00:00 of the next day with
  // 50 hundredths.
  int64_t total = startSec + Ms / 1000;
  int64_t days = total / 86400;
  int64_t secs = total % 86400;
  int y, m, d;
  CivilFromDays(days, y, m, d);
  DateTime t;
  t.Year = static_cast<uint16_t>(y);
  t.Month = static_cast<uint16_t>(m);
  t.Day = static_cast<uint16_t>(d);
  t.DayOfWeek = DayOfWeekOf(y, m, d);
  t.Hour = static_cast<uint16_t>(secs / 3600);
  t.Minute = static_cast<uint16_t>(secs / 60 % 60);
  t.Second = static_cast<uint16_t>(secs % 60);
  t.Hundredths = static_cast<uint16_t>(Ms % 1000 / 10);
  return t;
}

DateTime LocalToUtc(const DateTime& local) {
  std::tm tm{};
  tm.tm_year = local.Year - 1900;
  tm.tm_mon = local.Month - 1;
  tm.tm_mday = local.Day;
  tm.tm_hour = local.Hour;
  tm.tm_min = local.Minute;
  tm.tm_sec = local.Second;
  // Lets mktime find out itself whether summer time applied at that date.
  tm.tm_isdst = -1;
  const time_t t = mktime(&tm);
  std::tm utc{};
  gmtime_r(&t, &utc);
  return DateTime{static_cast<uint16_t>(utc.tm_year + 1900), static_cast<uint16_t>(utc.tm_mon + 1),
                  static_cast<uint16_t>(utc.tm_mday), static_cast<uint16_t>(utc.tm_wday),
                  static_cast<uint16_t>(utc.tm_hour), static_cast<uint16_t>(utc.tm_min),
                  static_cast<uint16_t>(utc.tm_sec), local.Hundredths};
}
