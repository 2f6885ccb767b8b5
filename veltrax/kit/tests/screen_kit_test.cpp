#include "veltrax/kit/screen_kit.h"

#include "platform/codepage.h"
#include "veltrax/kit/tests/kit_fixture.h"

namespace {

struct ScreenKitTest : ShellTest {
  void SetUp() override {
    ShellTest::SetUp();
    EnterTextMode();
  }
};

int SaverRuns = 0;
// Leaves the key unread, because the test goes on to check that the caller still gets it.
void FakeSaver(const std::string&) {
  ++SaverRuns;
  WaitForKey(std::nullopt);  // the clock returns when a key is there
}

}  // namespace

TEST_F(ScreenKitTest, TheMenuBarBoxHasWhiteEdgesAndItsInteriorAsWindow) {
  DrawFrame(1, 1, 79, 3, White, Black);
  EXPECT_EQ(ScreenText(1, 1, 3), "┌──"_mz);
  EXPECT_EQ(ScreenText(1, 79, 1), "\xBF");
  EXPECT_EQ(ScreenText(2, 1, 1), "\xB3");
  EXPECT_EQ(ScreenText(2, 79, 1), "\xB3");
  EXPECT_EQ(ScreenText(3, 1, 1), "\xC0");
  EXPECT_EQ(ScreenText(3, 79, 1), "\xD9");
  EXPECT_EQ(ScreenAttr(1, 1), 0x0F);
  EXPECT_EQ(ScreenText(1, 80, 1), " ");  // column 80 is never written
  // The window lies one cell inside the frame on each side: columns 1 to 79 give 2 to 78, rows 1
  // to 3 give row 2 alone.
  EXPECT_EQ((std::tuple{Console.WindMinX, Console.WindMinY, Console.WindMaxX, Console.WindMaxY}),
            (std::tuple{2, 2, 78, 2}));
}

TEST_F(ScreenKitTest, NarrowAndLowBoxes) {
  DrawFrame(10, 5, 11, 7, White, Black);  // two columns wide
  EXPECT_EQ(ScreenText(5, 10, 2), "\xDA\xBF");
  EXPECT_EQ(ScreenText(7, 10, 2), "\xC0\xD9");
  EXPECT_EQ(ScreenText(6, 10, 2), "\xB3\xB3");
  DrawFrame(20, 5, 30, 6, White, Black);  // two rows high: no side bars
  // Columns 20 to 30 are eleven cells, two corners and nine bars; the twelfth character read is
  // the blank beside the box.
  EXPECT_EQ(ScreenText(5, 20, 12), "┌─────────┐ "_mz);
  EXPECT_EQ(ScreenText(6, 20, 1), "\xC0");
}

TEST_F(ScreenKitTest, AnOpenFrameOverATallerOneLeavesNoTrace) {
  DrawOpenFrame(22, 4, 49, 12, White, Black);
  EXPECT_EQ(ScreenText(12, 22, 1), "\xC0");
  DrawOpenFrame(22, 4, 49, 11, White, Black);
  // Row 12 held the bottom edge of the taller frame, so all 28 columns from 22 to 49 must be blank
  // again.
  EXPECT_EQ(ScreenText(12, 22, 28), std::string(28, ' '));
  EXPECT_EQ(ScreenText(11, 22, 1), "\xC0");
  EXPECT_EQ(ScreenText(4, 22, 1), "\xB3");  // no top edge: the sides start on the top row
  EXPECT_EQ(Console.WindMinY, 5);
}

TEST_F(ScreenKitTest, MessageBoxWaitsForAKeyAndMendsTheEdgeUnderneath) {
  DrawFrame(1, 4, 79, 23, White, Black);
  Backend.Keys("x");
  ShowMessageBox(40, 75, BoxKind::Error, "  Identyczny zapis juz istnieje.", true);
  EXPECT_FALSE(KeyPressed());  // the key was read
  // Columns 40 to 75 are the 36 cells where the box met the frame's bottom edge on row 23.
  EXPECT_EQ(ScreenText(23, 40, 36), std::string(36, '\xC4'));
  EXPECT_EQ(ScreenAttr(23, 40), 0x0F);
  EXPECT_EQ(ScreenText(22, 41, 10), std::string(10, ' '));
}

TEST_F(ScreenKitTest, TheSaverStartsOneWholeMinuteAfterTheWaitBegan) {
  SetSaverHook(&FakeSaver);
  struct Case {
    int Hour, Minute, Second;
    bool Enabled;
    int64_t IdleMs;
    bool SaverRan;
  } cases[] = {
      {10, 59, 30, true, 59999, false}, {10, 59, 30, true, 60500, true},  // at 11:00:30
      {10, 20, 30, true, 61000, true},  {10, 20, 30, false, 3600000, false},
  };
  for (const Case& c : cases) {
    SaverRuns = 0;
    Backend.Clock.Set(2026, 12, 31, static_cast<uint16_t>(c.Hour), static_cast<uint16_t>(c.Minute),
                      static_cast<uint16_t>(c.Second));
    // The pause is scripted ahead of the key, so the wait sees the whole idle time before 'k'
    // arrives.
    Backend.Pause(c.IdleMs);
    Backend.Keys("k");
    EXPECT_EQ(WaitKeyOrSaver(c.Enabled, "C:\\"), c.SaverRan) << c.Minute << " " << c.IdleMs;
    EXPECT_EQ(SaverRuns, c.SaverRan ? 1 : 0);
    EXPECT_EQ(ReadKey(), 'k');  // the key stays for the caller
  }
  // A key already there: false at once, the key still to be read.
  Backend.Keys("z");
  KeyPressed();
  EXPECT_FALSE(WaitKeyOrSaver(true, "C:\\"));
  EXPECT_EQ(ReadKey(), 'z');
  SetSaverHook(nullptr);
}

TEST_F(ScreenKitTest, FailureBeepIsALowShortTone) {
  FailureBeep();
  ASSERT_EQ(RecordedTones().size(), 1u);
  EXPECT_EQ(RecordedTones()[0], (Tone{100, 200}));
}
