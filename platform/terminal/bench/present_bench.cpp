// Bytes and time the renderer needs for one move of the main menu bar's highlight: all
// seven items drawn again, one of them highlighted, as the bar does on every arrow key.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string_view>

#include "platform/console.h"
#include "platform/terminal/renderer.h"

namespace {

struct BarItem {
  std::string_view Text;
  int Column;
  uint8_t Colour;
};

// Columns are 1-based and count the spaces around each text: " Pliki " fills columns 3 to 9, so
// the next item starts at 10.
constexpr BarItem Bar[7] = {
    {" Pliki ", 3, 10},   {" Konfiguracja ", 10, 10}, {" Baza danych ", 28, 14}, {" Opcje ", 41, 14},
    {" Faktura ", 48, 14}, {" Przelew ", 57, 14},     {" Koniec ", 70, 12},
};

// Takes 1-based coordinates and doesn't check them. Touched marks the cell as written by the
// program, which is what Shared mode goes by.
void Put(ConsoleState& screen, int x, int y, uint8_t ch, uint8_t attr) {
  screen.Cells[y - 1][x - 1] = {ch, attr};
  screen.Touched[y - 1][x - 1] = true;
}

void DrawBar(ConsoleState& screen, int selected) {
  for (int i = 0; i < 7; ++i) {
    // The highlight moves the item's colour to the background and leaves black as the foreground:
    // 14 (0x0E) becomes 0xE0.
    uint8_t attr = i == selected ? static_cast<uint8_t>(Bar[i].Colour << 4) : Bar[i].Colour;
    for (std::size_t k = 0; k < Bar[i].Text.size(); ++k)
      Put(screen, Bar[i].Column + static_cast<int>(k), 2, static_cast<uint8_t>(Bar[i].Text[k]), attr);
  }
}

void StartScreen(ConsoleState& screen, RendererState& state, PaletteMode palette) {
  screen = ConsoleState{};
  screen.Mode = ScreenMode::Full;
  screen.CursorStart = 1;
  screen.CursorEnd = 0;
  for (int x = 1; x <= 79; ++x) {
    Put(screen, x, 1, 0xC4, 0x0F);
    Put(screen, x, 3, 0xC4, 0x0F);
  }
  DrawBar(screen, 0);
  // The bytes of this first picture are thrown away, so that callers count only the highlight
  // moves that follow.
  RenderScreen(state, screen, palette);
  screen.RepaintAll = false;
}

// Bytes for each move across the bar and back, on average.
double BytesPerMove(PaletteMode palette, int moves) {
  ConsoleState screen;
  RendererState state;
  StartScreen(screen, state, palette);
  std::size_t bytes = 0;
  for (int m = 1; m <= moves; ++m) {
    // StartScreen leaves item 0 highlighted, so the count from 1 makes the first pass a real move.
    // With 70 moves the highlight goes round ten times, stepping from item 6 to item 0.
    DrawBar(screen, m % 7);
    bytes += RenderScreen(state, screen, palette).size();
  }
  // Needs moves above zero.
  return static_cast<double>(bytes) / moves;
}

void BM_HighlightMove(benchmark::State& run) {
  auto palette = static_cast<PaletteMode>(run.range(0));
  ConsoleState screen;
  RendererState state;
  // Done before the timed loop, so the first full picture isn't part of the measured time.
  StartScreen(screen, state, palette);
  int selected = 0;
  std::size_t bytes = 0;
  for (auto _ : run) {
    selected = (selected + 1) % 7;
    DrawBar(screen, selected);
    std::string out = RenderScreen(state, screen, palette);
    bytes += out.size();
    // Keeps the compiler from discarding the rendered string as unused.
    benchmark::DoNotOptimize(out);
  }
  // kAvgIterations divides the total by the number of iterations, giving bytes for one move.
  run.counters["bytes_per_move"] =
      benchmark::Counter(static_cast<double>(bytes), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_HighlightMove)
    ->Arg(static_cast<int>(PaletteMode::Ansi8))
    ->Arg(static_cast<int>(PaletteMode::Ansi16))
    ->Arg(static_cast<int>(PaletteMode::TrueColour));

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  const struct {
    const char* Name;
    PaletteMode Mode;
  } modes[] = {{"8 colours", PaletteMode::Ansi8},
               {"16 colours", PaletteMode::Ansi16},
               {"24-bit colour", PaletteMode::TrueColour}};
  // These averages come from separate untimed runs. The target is only printed; the exit code
  // doesn't depend on it.
  for (const auto& m : modes)
    std::printf("terminal bytes per menu bar highlight move, %s: %.1f (target < 200)\n", m.Name,
                BytesPerMove(m.Mode, 70));
  return 0;
}
