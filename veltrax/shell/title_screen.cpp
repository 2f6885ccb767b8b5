#include "veltrax/shell/title_screen.h"

#include <cmath>
#include <cstdint>
#include <string>

#include "platform/clock.h"
#include "platform/codepage.h"
#include "platform/graphics/graph.h"
#include "platform/keyboard.h"
#include "veltrax/shell/graphics_start.h"
#include "veltrax/kit/screen_kit.h"

namespace {

// How long a page stays without a key.
constexpr int64_t PageMs = 3000;


// The emblem: a black wedge on the disc, cut across near its point, the point filled, and
// two bars under it.
void DrawEmblemPage(int w, int h) {
  const int cx = w / 2, cy = h / 2 - Round(h * 0.09);
  SetColor(LightBlue);
  SetSolidFill(LightBlue);
  FillEllipse(cx, cy, Round(h * 0.26), Round(h * 0.26));

  SetColor(Black);
  SetLineThickness(3);
  const int apexX = Round(w * 0.5), apexY = Round(h * 0.2);
  const int baseY = Round(h * 0.46), leftX = Round(w * 0.36), rightX = Round(w * 0.64);
  Line(apexX, apexY, leftX, baseY);
  Line(leftX, baseY, rightX, baseY);
  Line(rightX, baseY, apexX, apexY);
  Line(Round(w * 0.38), Round(h * 0.38), Round(w * 0.62), Round(h * 0.38));
  SetSolidFill(Black);
  FloodFill(apexX, Round(h * 0.3), Black);
  Bar(Round(w * 0.36), Round(h * 0.5), Round(w * 0.64), Round(h * 0.53));
  Bar(Round(w * 0.4), Round(h * 0.56), Round(w * 0.6), Round(h * 0.59));
  SetLineThickness(1);  // the disc's outline of the next round as of the first
}

void DrawVersionPage(int w, int h, std::string_view major, std::string_view minor) {
  SetColor(White);
  SetTextJustify(HorizontalJustify::Centre, VerticalJustify::Centre);
  SetUserCharSize(9, 10, 3, 2);
  OutTextXY(w / 2, Round(h * 0.4), "Wystawianie rachunków i faktur VAT"_mz);
  std::string version = "wersja ";
  version.append(major);
  version += '.';
  version.append(minor);
  SetUserCharSize(2, 3, 2, 2);
  OutTextXY(w / 2, Round(h * 0.52), version);
}

void ClearPage(int w, int h) {
  SetSolidFill(Black);
  Bar(0, 0, w, h);
}

// Shows the page and waits for a key or the page's time; true when a key came (it is read).
bool ShowPage() {
  ShowGraph();
  if (!WaitForKey(ClockSteadyMs() + PageMs)) return false;
  ReadKey();
  return true;
}

}  // namespace

void TitleScreen(const std::string& /*homeDir: the driver is built in*/, std::string_view major,
                 std::string_view minor) {
  if (!StartGraphicsScreen()) return;
  const int w = GetMaxX(), h = GetMaxY();
  for (;;) {
    DrawEmblemPage(w, h);
    ShowPage();  // with a key or without, page 2 follows
    ClearPage(w, h);
    DrawVersionPage(w, h, major, minor);
    if (ShowPage()) break;
    ClearPage(w, h);
  }
  CloseGraph();
}
