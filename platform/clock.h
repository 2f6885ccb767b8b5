// Date and time of day. The real clock by default; tests install one they control.
#pragma once
#include <cstdint>

struct DateTime {
  uint16_t Year = 0, Month = 0, Day = 0, DayOfWeek = 0;  // DayOfWeek 0 = Sunday
  uint16_t Hour = 0, Minute = 0, Second = 0, Hundredths = 0;
};

struct ClockSource {
  virtual ~ClockSource() = default;
  virtual DateTime Now() = 0;
  // Milliseconds on a steady scale; only differences matter.
  virtual int64_t SteadyMs() = 0;
  // Passes the time without using the processor.
  virtual void SleepMs(int64_t ms) = 0;
};

DateTime ClockNow();
int64_t ClockSteadyMs();
void ClockSleepMs(int64_t ms);
// nullptr puts the real clock back.
void SetClockSource(ClockSource* source);
ClockSource& CurrentClock();

// A clock for tests: starts where it is set and moves only when told (or slept).
struct FakeClock : ClockSource {
  int64_t Ms = 0;  // milliseconds since the set moment
  DateTime Start;
  void Set(uint16_t year, uint16_t month, uint16_t day, uint16_t hour, uint16_t minute,
           uint16_t second);
  void Advance(int64_t ms) { Ms += ms; }
  DateTime Now() override;
  int64_t SteadyMs() override { return Ms; }
  void SleepMs(int64_t ms) override { Ms += ms; }
};

// Day of the week (0 = Sunday) of a Gregorian date.
uint16_t DayOfWeekOf(int year, int month, int day);

// A local date and time of day in UTC, by the system's time zone rules.
DateTime LocalToUtc(const DateTime& local);
