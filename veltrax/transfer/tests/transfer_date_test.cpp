// The transfer order's date editor: its box, its label and the refused changes.
#include "veltrax/transfer/transfer_date.h"

#include "platform/keys.h"
#include "veltrax/transfer/tests/transfer_fixture.h"

namespace {

struct TransferDateTest : TransferTest {
  int Edit(CalendarDate from, const std::string& keys) {
    TransferOrder.TransferDate = from;
    Backend.Keys(keys);
    return Run(EditTransferDate);
  }
};

}  // namespace

TEST_F(TransferDateTest, TheDateStandsInItsBoxWithTheDayName) {
  EXPECT_EQ(Edit({2001, 24, 12, 1}, ""), -1);
  EXPECT_EQ(Text(10, 7, 1), "┌");
  EXPECT_EQ(Text(10, 52, 1), "┐");
  EXPECT_EQ(Text(12, 7, 1), "└");
  EXPECT_EQ(Text(11, 8, 39), " Data przelewu:   24 . 12 . 2001  (Po) ");
  EXPECT_EQ(ScreenAttr(11, 8), 0x0E);
  EXPECT_EQ(ScreenAttr(11, 25), 0xA0);  // the day first, with its blanks
  EXPECT_EQ(ScreenAttr(11, 28), 0xA0);
  EXPECT_EQ(ScreenAttr(11, 29), 0x0E);  // the yellow point
  EXPECT_EQ(ScreenAttr(11, 31), 0x0A);
}

TEST_F(TransferDateTest, UpLowersDownRaisesAndRefusedChangesKeepTheDate) {
  const struct {
    CalendarDate From;
    std::string Keys;
    int Day, Month, Year, DayOfWeek;
  } cases[] = {
      {{2001, 1, 3, 4}, Key(KeyUp), 1, 3, 2001, 4},                            // day 1 stays
      {{2001, 24, 12, 1}, Key(KeyLeft) + Key(KeyRight) + Key(KeyDown), 25, 12, 2001, 2},  // year, then day
      {{2001, 24, 12, 1}, Key(KeyRight) + Key(KeyDown), 24, 12, 2001, 1},      // no month 13
      {{2001, 31, 1, 3}, Key(KeyRight) + Key(KeyDown), 31, 1, 2001, 3},        // no 31 February
      {{2099, 5, 5, 2}, Key(KeyLeft) + Key(KeyDown), 5, 5, 2099, 2},           // no 2100
      {{2000, 28, 2, 1}, Key(KeyDown), 29, 2, 2000, 2},
  };
  for (const auto& c : cases) {
    Shell.MenuOpen = true;
    EXPECT_EQ(Edit(c.From, c.Keys + "\r"), -2);
    const CalendarDate& d = TransferOrder.TransferDate;
    EXPECT_EQ(d.Day, c.Day) << c.Day << "." << c.Month;
    EXPECT_EQ(d.Month, c.Month);
    EXPECT_EQ(d.Year, c.Year);
    EXPECT_EQ(d.DayOfWeek, c.DayOfWeek);
    EXPECT_FALSE(Shell.MenuOpen);
    EXPECT_EQ(Text(11, 8, 10), std::string(10, ' '));  // the work area cleared
  }
  EXPECT_EQ(Edit({2001, 24, 12, 1}, Key(KeyDown) + "\x1b"), -2);
  EXPECT_EQ(TransferOrder.TransferDate.Day, 25);  // Esc keeps the date as shown
  EXPECT_EQ(Edit({2001, 24, 12, 1}, Key(KeyUp) + " "), -2);
  EXPECT_EQ(TransferOrder.TransferDate.Day, 23);
}
