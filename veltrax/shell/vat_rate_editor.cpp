/*
 * Edits the three rates in place: each turn redraws the row, then applies one key to the current
 * rate.
 */
#include "veltrax/shell/vat_rate_editor.h"

#include <string>

#include "platform/console.h"
#include "platform/keyboard.h"
#include "platform/keys.h"
#include "veltrax/kit/menu_bar.h"
#include "veltrax/kit/program_state.h"
#include "veltrax/kit/screen_kit.h"
#include "veltrax/kit/settings.h"

namespace {

constexpr uint8_t HighestRate = 99;

void DrawRates(int current) {
  // Relative to the frame's inside: screen column 24, row 21.
  GotoXY(1, 1);
  ColourOnBlack(Yellow);
  Write("  Stawki podatku VAT:  ");
  for (int k = 1; k <= RateCount; ++k) {
    WriteMenuItem(" " + std::to_string(Settings.VatRates[k]) + " ", k == current, LightGreen);
    ColourOnBlack(Yellow);
    // This blank also covers the cell freed when a highlighted rate loses a digit, as from 10 to
    // 9.
    Write(" ");
  }
}

}  // namespace

void VatRateEditor() {
  DrawFrame(23, 20, 68, 22, White, Black);
  int current = 1;
  for (;;) {
    DrawRates(current);
    // The rates change with every key; there is nothing to cancel.
    uint8_t& rate = Settings.VatRates[current];
    switch (ReadKeyCode()) {
      case KeyEnter:
      case KeyEsc:
      case KeySpace:
        CloseEditor();
        return;
      case KeyUp:
        // A stored 150 can't rise, yet Down still takes it to 149.
        if (rate < HighestRate) ++rate;
        break;
      case KeyDown:
        // Without the test an unsigned 0 would wrap to 255.
        if (rate > 0) --rate;
        break;
      case KeyLeft:
        // Left on rate 1 goes to rate 3.
        current = CyclePrevious(current, RateCount);
        Shell.MenuOpen = true;
        break;
      case KeyRight:
        current = CycleNext(current, RateCount);
        Shell.MenuOpen = true;
        break;
      default:
        break;
    }
  }
}
