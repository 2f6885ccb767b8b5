/*
 * Checks the calendar arithmetic against the C library and fixed dates, then drives the date
 * editor with scripted keys on the headless display. Editor tests start from a date whose weekday
 * is left at 0, so a right weekday in the result must have been worked out by the editor.
 */
#include "veltrax/kit/calendar.h"

#include <gtest/gtest.h>

#include <ctime>

#include "platform/headless.h"
#include "platform/keys.h"
#include "veltrax/kit/date_editor.h"
#include "veltrax/kit/tests/kit_fixture.h"

TEST(Calendar, DayOfWeekOfEveryDayAgreesWithTheCLibrary) {
  for (int year = FirstYear; year <= LastYear; ++year)
    for (int month = 1; month <= 12; ++month)
      for (int day = 1; day <= DaysInMonth(year, month); ++day) {
        std::tm tm{};
        tm.tm_year = year - 1900;
        tm.tm_mon = month - 1;
        tm.tm_mday = day;
        tm.tm_hour = 12;
        // Fills tm_wday from the date in UTC, so the time zone of the host cannot shift the day.
        timegm(&tm);
        ASSERT_EQ(DayOfWeekOf(year, month, day), tm.tm_wday) << day << "." << month << "." << year;
      }
}

TEST(Calendar, MonthLengthsAndTheRange) {
  // 2000 is a leap year because it divides by 400, although it also divides by 100.
  EXPECT_EQ(DaysInMonth(2000, 2), 29);
  EXPECT_EQ(DaysInMonth(2001, 2), 28);
  EXPECT_EQ(DaysInMonth(2004, 2), 29);
  EXPECT_EQ(DaysInMonth(2001, 4), 30);
  // The fields run year, day, month, so this is 31 December 1979, one day before the range begins.
  EXPECT_FALSE(IsValidDate({1979, 31, 12, 0}));
  EXPECT_FALSE(IsValidDate({2100, 1, 1, 0}));
  EXPECT_TRUE(IsValidDate({2099, 31, 12, 0}));
  EXPECT_FALSE(IsValidDate({2001, 29, 2, 0}));
  EXPECT_EQ(FormatDate({2001, 5, 3, 1}), "5.3.2001");
}

namespace {
struct DateEditorTest : ShellTest {
  CalendarDate Date;
  void SetUp() override {
    ShellTest::SetUp();
    EnterTextMode();
  }
  CalendarDate Edit(CalendarDate from, const std::string& keys) {
    Date = from;
    // The Enter added here ends the edit, so the cases list only the keys before it.
    Backend.Keys(keys + "\r");
    Run([&] { EditDate(Date, {7, 13, 50, 15, " Data:  "}); });
    return Date;
  }
};
std::string K(uint8_t scan) { return HeadlessBackend::Ext(scan); }
}  // namespace

TEST_F(DateEditorTest, RefusedChangesKeepTheLastValidDate) {
  // Down adds one to the selected part and Up takes one off. The day is selected first; Right
  // leads to the month and Left from the day goes round to the year.
  const struct {
    CalendarDate From;
    std::string Keys;
    int Day, Month, Year, DayOfWeek;
  } cases[] = {
      {{2001, 28, 2, 0}, K(KeyDown), 28, 2, 2001, 3},                          // no 29 February
      {{2000, 28, 2, 0}, K(KeyDown), 29, 2, 2000, 2},                          // Tuesday
      {{2001, 31, 3, 0}, K(KeyRight) + K(KeyDown), 31, 3, 2001, 6},            // no 31 April
      {{2001, 1, 1, 0}, K(KeyUp), 1, 1, 2001, 1},                              // day 0 refused
      {{2099, 1, 1, 0}, K(KeyLeft) + K(KeyDown), 1, 1, 2099, 4},               // 2100 refused
      {{1980, 1, 1, 0}, K(KeyLeft) + K(KeyUp), 1, 1, 1980, 2},                 // 1979 refused
      {{2001, 30, 1, 0}, "M" + K(KeyDown) + K(KeyLeft) + K(KeyUp), 29, 1, 2001, 1},  // letters act as arrows
  };
  for (const auto& c : cases) {
    const CalendarDate d = Edit(c.From, c.Keys);
    EXPECT_EQ(d.Day, c.Day) << c.Keys.size();
    EXPECT_EQ(d.Month, c.Month);
    EXPECT_EQ(d.Year, c.Year);
    EXPECT_EQ(d.DayOfWeek, c.DayOfWeek);
  }
  EXPECT_FALSE(Shell.MenuOpen);
}

TEST_F(DateEditorTest, TheSelectedPartIsHighlightedWithItsBlanks) {
  // Without an Enter the keys run out inside the editor, which leaves its line on the screen to be
  // examined.
  Backend.Keys(K(KeyRight));
  Date = {2001, 5, 3, 0};
  Run([&] { EditDate(Date, {7, 13, 50, 15, " Data:  "}); });
  EXPECT_EQ(ScreenText(14, 8, 28), " Data:   5 . 3 . 2001  (Po) ");
  // The label takes 8 columns and the day with its blanks and dot 4, so column 20 is the blank
  // before the 3.
  EXPECT_EQ(ScreenAttr(14, 8 + 8 + 4), 0xA0);   // the month, black on light green
  EXPECT_EQ(ScreenAttr(14, 8 + 8), 0x0A);       // the day, light green
}
