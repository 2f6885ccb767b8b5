/*
 * Runs the console against a headless backend that supplies keys and a clock and records bells and
 * line output. The fixture resets the console and the key buffer and enters text mode before a
 * test. The tests then write, read or wait, and look at the cells by row, column and length.
 */
#include "platform/console.h"
#include "platform/line_input.h"

#include <gtest/gtest.h>

#include "platform/codepage.h"
#include "platform/headless.h"
#include "platform/keyboard.h"

namespace {
struct ConsoleTest : ::testing::Test {
  HeadlessBackend Backend;
  void SetUp() override {
    ResetConsole();
    ClearKeyBuffer();
    EnterTextMode();
  }
};
}  // namespace

TEST_F(ConsoleTest, WritesWrapAndTheLastCellOfTheWindowScrollsIt) {
  Window(10, 5, 14, 6);  // 5 columns, 2 rows
  Write("abcdefghij");   // fills both rows; the last cell scrolls the window
  EXPECT_EQ(ScreenText(5, 10, 5), "fghij");
  EXPECT_EQ(ScreenText(6, 10, 5), "     ");
  EXPECT_EQ(WhereX(), 1);
  EXPECT_EQ(WhereY(), 2);
  EXPECT_EQ(ScreenText(5, 9, 1), " ");  // nothing outside the window
  EXPECT_EQ(ScreenText(5, 15, 1), " ");
}

TEST_F(ConsoleTest, ControlBytesMoveTheCursorAndBellSounds) {
  Window(1, 1, 80, 25);
  Write("ab\bX\r\nc");
  EXPECT_EQ(ScreenText(1, 1, 2), "aX");
  EXPECT_EQ(ScreenText(2, 1, 1), "c");
  int bells = Backend.Bells;
  Write("\x07");
  EXPECT_EQ(Backend.Bells, bells + 1);
  // The bell takes no cell: the place after the c is still blank.
  EXPECT_EQ(ScreenText(2, 2, 1), " ");
}

TEST_F(ConsoleTest, ColoursGoIntoTheCellsAndClearingUsesThem) {
  TextColor(14);
  TextBackground(10);
  Window(3, 3, 4, 3);
  ClrScr();
  Write("x");
  // Background 10 in the high four bits, text colour 14 in the low: 10 * 16 + 14 = 0xAE.
  EXPECT_EQ(ScreenAttr(3, 3), 0xAE);
  EXPECT_EQ(ScreenAttr(3, 4), 0xAE);
  // Column 5 lies right of the window, so ClrScr left its attribute alone.
  EXPECT_EQ(ScreenAttr(3, 5), 0x07);
}

TEST_F(ConsoleTest, ReadLnEchoesHandlesBackspaceAndCutsToTheLength) {
  Backend.Keys("ab\bcdef");
  Backend.Keys(HeadlessBackend::Ext(75));  // an arrow means nothing in a line
  Backend.Keys("\r");
  Window(1, 10, 79, 11);
  // Backspace takes back the b, leaving acdef on the screen; the result keeps the first 3
  // characters.
  EXPECT_EQ(ReadLn(3), "acd");
  EXPECT_EQ(ScreenText(10, 1, 6), "acdef ");
}

TEST_F(ConsoleTest, LineModeTextGoesToTheLineOutput) {
  LeaveScreen();
  WriteLn("Brak pliku"_mz);
  EXPECT_EQ(Backend.LineOutput, "Brak pliku\n");
}

TEST_F(ConsoleTest, KeyWaitWithADeadlineReturnsWhenTheTimeComes) {
  int64_t start = Backend.Clock.Ms;
  EXPECT_FALSE(WaitForKey(start + 60000));
  EXPECT_EQ(Backend.Clock.Ms, start + 60000);
  Backend.Pause(1000);
  Backend.Keys("k");
  EXPECT_TRUE(WaitForKey(std::nullopt));
  EXPECT_EQ(ReadKey(), 'k');
}
