/*
 * Shows the option switches, the VAT rates and the save command as one list and acts on its keys.
 * The outer loop draws the frame and the inner one redraws the lines before each key; only the
 * rate editor sends control back to the outer loop. The switches change Settings directly, and the
 * cursor stays in Shell, so it outlasts the screen.
 */
#include "veltrax/shell/options_screen.h"

#include <string>
#include <string_view>

#include "platform/codepage.h"
#include "platform/console.h"
#include "platform/keyboard.h"
#include "platform/keys.h"
#include "veltrax/kit/menu_bar.h"
#include "veltrax/kit/program_state.h"
#include "veltrax/kit/screen_kit.h"
#include "veltrax/kit/settings.h"
#include "veltrax/shell/vat_rate_editor.h"

namespace {

// Lines 1-12 are the options, then the rates and the save command.
constexpr uint8_t RatesLine = 13, SaveLine = 14;
// Labels are padded to this width so that the highlight is equally long on each line; a longer
// label would be cut.
constexpr std::size_t LabelWidth = 50;

// Entry 0 is empty so that the index is the option's number.
const std::string_view OptionLabels[OptionCount + 1] = {
    {},
    " Możliwa strona tytułowa w trybie graficznym"_mz,
    " Możliwy wygaszacz ekranu w trybie graficznym"_mz,
    " Drukuj także do pliku WYDRUK"_mz,
    " Automatyczne czytanie danych z pliku VELTRAX.DAT"_mz,
    " Czyść dane bez sprzedawcy"_mz,
    " Program żąda ceny towaru brutto (z VAT)"_mz,
    " Zaokrąglenie ceny brutto do ceny netto"_mz,
    " Wydruk rachunku z podziękowaniami za zakupy"_mz,
    " Wydruk rachunku z ostrzeżeniem o odsetkach"_mz,
    " Zachowaj ustawienia przy wyjściu"_mz,
    " Sortowanie danych tylko przy pierwszym odczycie"_mz,
    " Sortowanie metodą QuickSort (tylko pod Win32)"_mz,
};

void DrawLines(uint8_t current) {
  for (int i = 1; i <= OptionCount; ++i) {
    GotoXY(3, i);
    ColourOnBlack(Yellow);
    Write(Settings.Options[i] ? "[x]" : "[ ]");
    GotoXY(7, i);
    std::string label(OptionLabels[i]);
    label.resize(LabelWidth, ' ');
    WriteMenuItem(label, i == current, LightGreen);
  }
  GotoXY(7, 14);
  WriteMenuItem(" Stawki podatku VAT: ", current == RatesLine, Yellow);
  ColourOnBlack(LightGreen);
  Write(" ");
  for (int k = 1; k <= RateCount; ++k) Write(std::to_string(Settings.VatRates[k]) + "%  ");
  GotoXY(7, 16);
  WriteMenuItem(" Zachowaj ustawienia w VELTRAX.CFG ", current == SaveLine, LightGreen);
}

}  // namespace

void OptionsScreen() {
  uint8_t& current = Shell.MenuCursor[4];
  // A cursor outside 1 to 14, such as 0, starts again at the first option.
  if (current < 1 || current > SaveLine) current = 1;
  for (;;) {
    DrawOpenFrame(18, 4, 77, 21, White, Black);
    for (bool redrawFrame = false; !redrawFrame;) {
      DrawLines(current);
      // MenuOpen is still true here, so MainMenu redraws the bar and opens this screen again at
      // the same line, with the key that ended the saver still to be read.
      if (WaitKeyOrSaver(Settings.Options[ScreenSaver], Shell.HomeDir)) return;
      const uint8_t k = ReadKeyCode();
      switch (k) {
        case KeyEnter:
          if (current == SaveLine) {
            SaveConfig();  // no message: the file is simply there
          } else if (current == RatesLine) {
            VatRateEditor();
            redrawFrame = true;
          } else {
            // At once in memory; the file gets it only from the save line or at exit.
            Settings.Options[current] = !Settings.Options[current];
          }
          break;
        case KeyDown:
          current = static_cast<uint8_t>(CycleNext(current, SaveLine));
          break;
        case KeyUp:
          current = static_cast<uint8_t>(CyclePrevious(current, SaveLine));
          break;
        default:
          if (LeaveSubmenuOnKey(k)) return;
          break;
      }
    }
  }
}
