// The clock in both modes on the headless display, with the fake clock at chosen times.
#include "veltrax/shell/clock_screen.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <set>

#include "platform/graphics/graph.h"
#include "tests/support/snapshot.h"
#include "veltrax/kit/screen_kit.h"
#include "veltrax/kit/tests/kit_fixture.h"

namespace {

constexpr int Cx = 320, Cy = 240, R = 160;

struct ClockTest : ShellTest {
  void SetUp() override {
    ShellTest::SetUp();
    EnterTextMode();
    Backend.GraphicsAvailable = true;
  }
  void TearDown() override {
    SetSaverHook(nullptr);
    ShellTest::TearDown();
  }
  // The clock at that time until the key that follows the pause.
  void RunAt(int mode, int hour, int minute, int second, int64_t pauseMs = 0) {
    Backend.Clock.Set(2026, 12, 31, static_cast<uint16_t>(hour), static_cast<uint16_t>(minute),
                      static_cast<uint16_t>(second));
    if (pauseMs) Backend.Pause(pauseMs);
    Backend.Keys("k");
    RunClock(mode, "C:\\");
  }
  const Framebuffer& Shown() { return *Backend.LastFrame; }
  uint8_t At(int x, int y) { return GetPixel(Shown(), x, y); }
  // The end of a hand of that length at that angle, as the clock rounds it.
  static std::pair<int, int> End(double length, double degrees) {
    const double a = degrees * std::numbers::pi / 180;
    return {Cx + static_cast<int>(std::lround(length * std::sin(a))),
            Cy - static_cast<int>(std::lround(length * std::cos(a)))};
  }
  // Pixels of a colour between two distances from the centre, by their angle from 12
  // o'clock (far enough out, a 3-pixel line stays within a degree or two of its own).
  std::set<int> DegreesOf(uint8_t colour, double from, double to) {
    std::set<int> degrees;
    for (int y = 0; y < GraphHeight; ++y)
      for (int x = 0; x < GraphWidth; ++x) {
        const double d = std::hypot(x - Cx, y - Cy);
        if (At(x, y) != colour || d < from || d > to) continue;
        double deg = std::atan2(x - Cx, Cy - y) * 180 / std::numbers::pi;
        degrees.insert(static_cast<int>(std::lround(deg < 0 ? deg + 360 : deg)));
      }
    return degrees;
  }
};

// Each angle found lies within 2 degrees of a hand, and each hand is there.
::testing::AssertionResult HandsAt(const std::set<int>& found, std::initializer_list<int> hands) {
  auto apart = [](int a, int b) { return std::min((a - b + 360) % 360, (b - a + 360) % 360); };
  for (int f : found)
    if (std::none_of(hands.begin(), hands.end(), [&](int h) { return apart(f, h) <= 2; }))
      return ::testing::AssertionFailure() << "a pixel at " << f << " degrees";
  for (int h : hands)
    if (std::none_of(found.begin(), found.end(), [&](int f) { return apart(f, h) <= 1; }))
      return ::testing::AssertionFailure() << "no hand at " << h << " degrees";
  return ::testing::AssertionSuccess();
}

}  // namespace

TEST_F(ClockTest, HalfPastThreeInColour) {
  RunAt(1, 3, 30, 0);
  ASSERT_TRUE(Backend.LastFrame);
  SaveSnapshot(Shown(), "clock_colour_3_30_00");
  // The hour hand at 105 degrees (hour 3.5 in tenths: 35), the minute hand down, the
  // second hand up; each to its end point and no further.
  const auto hourEnd = End(R / 2.0, 105), minuteEnd = End(R / 1.2, 180), secondEnd = End(R / 1.1, 0);
  EXPECT_EQ(hourEnd, (std::pair{397, 261}));
  EXPECT_EQ(minuteEnd, (std::pair{320, 373}));
  EXPECT_EQ(secondEnd, (std::pair{320, 95}));
  EXPECT_EQ(At(hourEnd.first, hourEnd.second), Yellow);
  EXPECT_EQ(At(hourEnd.first + 2, hourEnd.second), Black);
  EXPECT_EQ(At(minuteEnd.first, minuteEnd.second), LightGreen);
  EXPECT_EQ(At(minuteEnd.first, minuteEnd.second + 1), Black);
  EXPECT_EQ(At(secondEnd.first, secondEnd.second), White);
  EXPECT_EQ(At(secondEnd.first, secondEnd.second - 1), Black);
  EXPECT_TRUE(HandsAt(DegreesOf(Yellow, 40, 100), {105}));
  EXPECT_TRUE(HandsAt(DegreesOf(LightGreen, 40, 150), {180}));
  EXPECT_TRUE(HandsAt(DegreesOf(White, 40, 145), {0}));
  // The dial: a white circle of radius 160 with its four ticks pointing inwards.
  for (auto [x, y] : {std::pair{Cx - R, Cy}, {Cx + R, Cy}, {Cx, Cy - R}, {Cx, Cy + R}}) EXPECT_EQ(At(x, y), White);
  for (auto [x, y] : {std::pair{Cx - R + 10, Cy}, {Cx + R - 10, Cy}, {Cx, Cy - R + 10}, {Cx, Cy + R - 10}})
    EXPECT_EQ(At(x, y), White) << x << "," << y;
  EXPECT_EQ(At(Cx - R + 11, Cy), Black);
  EXPECT_EQ(At(Cx + R - 11, Cy), Black);
  EXPECT_EQ(At(Cx, Cy + R - 11), Black);
  EXPECT_EQ(DegreesOf(White, 158, 162).size(), 361u);  // all the way round
  // Nothing but the four colours of the clock.
  std::set<uint8_t> colours;
  for (auto& row : Shown().Pixels) colours.insert(row, row + GraphWidth);
  EXPECT_EQ(colours, (std::set<uint8_t>{Black, LightGreen, Yellow, White}));
}

TEST_F(ClockTest, TheSaverIsAllDarkGrey) {
  RunAt(0, 10, 10, 10, 1500);
  SaveSnapshot(Shown(), "clock_saver_10_10_11_4");
  std::set<uint8_t> colours;
  for (auto& row : Shown().Pixels) colours.insert(row, row + GraphWidth);
  EXPECT_EQ(colours, (std::set<uint8_t>{Black, DarkGrey}));
  EXPECT_EQ(At(Cx - R, Cy), DarkGrey);
  // The last frame before the key, at 10:10:11.4: hour 10.2 (tenths 102: 306 degrees),
  // minute 10 (60), second 11.4 (68.4).
  EXPECT_TRUE(HandsAt(DegreesOf(DarkGrey, 40, 78), {306, 60, 68}));
}

TEST_F(ClockTest, AMovedHandIsErasedAndTheHandsItCrossedAreRestored) {
  // At 10:00:00 the minute and second hands both point up; a second later the second hand
  // is 6 degrees on, and the minute hand is whole again where the old one was erased.
  RunAt(1, 10, 0, 0, 1000);
  SaveSnapshot(Shown(), "clock_colour_10_00_01");
  for (int y = Cy - 133; y < Cy - 20; ++y) EXPECT_EQ(At(Cx, y), LightGreen) << y;
  EXPECT_TRUE(HandsAt(DegreesOf(White, 40, 145), {6}));
  EXPECT_TRUE(HandsAt(DegreesOf(LightGreen, 40, 150), {0}));
  EXPECT_TRUE(HandsAt(DegreesOf(Yellow, 40, 150), {300}));
  EXPECT_EQ(At(Cx, Cy - 140), Black);  // past the minute hand's end: the old second hand is gone
}

TEST_F(ClockTest, AFrameOnlyWhenAHandMovedAtMostTenASecond) {
  RunAt(1, 12, 0, 0, 3000);
  const std::vector<int64_t>& frames = Backend.FrameTimesMs;
  // The second hand moves every tenth of a second: about thirty frames in three seconds.
  EXPECT_GE(frames.size(), 29u);
  EXPECT_LE(frames.size(), 31u);
  for (std::size_t i = 1; i < frames.size(); ++i) EXPECT_GE(frames[i] - frames[i - 1], 100) << i;
  // Between them the clock waits for the next move, or for the tenth since the last frame.
  EXPECT_EQ(frames.front(), 0);
  EXPECT_EQ(frames[1], 100);
}

TEST_F(ClockTest, TheKeyStaysForTheCallerAndTheTextScreenComesBack) {
  DrawFrame(1, 1, 79, 3, White, Black);
  PresentScreen();
  RunAt(1, 8, 0, 0, 250);
  EXPECT_FALSE(Backend.GraphicsOn);
  EXPECT_EQ(Backend.GraphicsStarts, 1);
  EXPECT_TRUE(Console.RepaintAll);  // the caller's next present sends the whole screen
  EXPECT_EQ(ScreenText(1, 1, 1), "\xDA");
  EXPECT_EQ(Console.CursorStart, 1);  // hidden
  EXPECT_EQ(Console.CursorEnd, 0);
  ASSERT_TRUE(KeyPressed());
  EXPECT_EQ(ReadKey(), 'k');
}

TEST_F(ClockTest, WithoutAGraphicsAdapterOnlyTheFailureBeep) {
  Backend.GraphicsAvailable = false;
  RunAt(1, 8, 0, 0);
  EXPECT_EQ(Backend.GraphicsStarts, 0);
  EXPECT_EQ(RecordedTones(), (std::vector<Tone>{{100, 200}}));
  EXPECT_EQ(ReadKey(), 'k');
}

TEST_F(ClockTest, TheSaverStartsAfterAWholeMinuteAndLeavesItsKey) {
  SetSaverHook([](const std::string& homeDir) { RunClock(0, homeDir); });
  Backend.Clock.Set(2026, 12, 31, 10, 59, 30);
  Backend.Clock.Advance(400);  // the wait begins at 10:59:30.40: the saver at 11:00:30.00
  Backend.Pause(62000);
  Backend.Keys("k");
  EXPECT_TRUE(WaitKeyOrSaver(true, "C:\\"));
  ASSERT_EQ(Backend.GraphicsStarts, 1);
  EXPECT_EQ(Backend.FrameTimesMs.front(), 60000);
  EXPECT_EQ(ReadKey(), 'k');
  std::set<uint8_t> colours;
  for (auto& row : Backend.LastFrame->Pixels) colours.insert(row, row + GraphWidth);
  EXPECT_EQ(colours, (std::set<uint8_t>{Black, DarkGrey}));

  // Switched off, a long wait shows no clock.
  Backend.Pause(600000);
  Backend.Keys("z");
  EXPECT_FALSE(WaitKeyOrSaver(false, "C:\\"));
  EXPECT_EQ(Backend.GraphicsStarts, 1);
  EXPECT_EQ(ReadKey(), 'z');

  // Without a graphics adapter the saver's moment brings the beep and the wait goes on.
  Backend.GraphicsAvailable = false;
  RecordedTones().clear();
  Backend.Pause(70000);
  Backend.Keys("y");
  EXPECT_TRUE(WaitKeyOrSaver(true, "C:\\"));
  EXPECT_EQ(RecordedTones(), (std::vector<Tone>{{100, 200}}));
  EXPECT_EQ(ReadKey(), 'y');
}
