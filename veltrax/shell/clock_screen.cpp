#include "veltrax/shell/clock_screen.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "platform/clock.h"
#include "platform/graphics/graph.h"
#include "platform/keyboard.h"
#include "veltrax/shell/graphics_start.h"
#include "veltrax/kit/screen_kit.h"

namespace {

// Frames leave at least this far apart: at most ten a second.
constexpr int64_t FrameIntervalMs = 100;

struct Hand {
  double Length;
  uint8_t Colour;
  double Sin = 0, Cos = 0;  // the direction it was last drawn in
};


void DrawHand(int cx, int cy, const Hand& hand, uint8_t colour) {
  SetColor(colour);
  Line(cx, cy, cx + Round(hand.Length * hand.Sin), cy - Round(hand.Length * hand.Cos));
}

// A hand whose direction changed is first drawn in black where it was.
void MoveHand(int cx, int cy, Hand& hand, double angle) {
  const double s = std::sin(angle), c = std::cos(angle);
  if (s != hand.Sin || c != hand.Cos) {
    DrawHand(cx, cy, hand, Black);
    hand.Sin = s;
    hand.Cos = c;
  }
  DrawHand(cx, cy, hand, hand.Colour);
}

// The second hand moves when the time in tenths of a second, rounded, changes: at
// hundredths 5, 15, ..., 95. Milliseconds from the time t to the next such moment.
int64_t MsToNextTenth(const DateTime& t) {
  const int intoSecond = t.Hundredths * 10;
  return (intoSecond + 50) / 100 * 100 + 50 - intoSecond;
}

}  // namespace

void RunClock(int mode, const std::string& /*homeDir: the driver is built in*/) {
  if (!StartGraphicsScreen()) return;
  const bool colour = mode == 1;
  SetColor(colour ? White : DarkGrey);
  SetLineThickness(3);
  const int cx = Round(GetMaxX() / 2.0), cy = Round(GetMaxY() / 2.0), r = Round(GetMaxY() / 3.0);
  Circle(cx, cy, r);
  Line(cx - r, cy, cx - r + 10, cy);
  Line(cx + r, cy, cx + r - 10, cy);
  Line(cx, cy - r, cx, cy - r + 10);
  Line(cx, cy + r, cx, cy + r - 10);

  Hand hands[3] = {{r / 2.0, colour ? Yellow : DarkGrey},
                   {r / 1.2, colour ? LightGreen : DarkGrey},
                   {r / 1.1, colour ? White : DarkGrey}};
  int64_t lastFrameMs = INT64_MIN / 2;
  for (;;) {
    const int64_t passMs = ClockSteadyMs();
    const DateTime t = ClockNow();
    const long hourPos = std::lround((t.Hour + t.Minute / 60.0) * 10);
    const long secPos = std::lround((t.Second + t.Hundredths / 100.0) * 10);
    const double angles[3] = {hourPos * std::numbers::pi / 60, t.Minute * std::numbers::pi / 30,
                              secPos * std::numbers::pi / 300};
    // The second round restores what one hand's erasing took from another before the
    // frame goes out, as the endless redrawing did on DOS.
    for (int round = 0; round < 2; ++round)
      for (int i = 0; i < 3; ++i) MoveHand(cx, cy, hands[i], angles[i]);
    if (ShowGraph()) lastFrameMs = ClockSteadyMs();
    const int64_t deadline = std::max(passMs + MsToNextTenth(t), lastFrameMs + FrameIntervalMs);
    if (WaitForKey(deadline)) break;
  }
  CloseGraph();
  SetCursorVisible(false);
}
