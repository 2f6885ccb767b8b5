/*
 * An attribute byte, foreground in the low four bits and background in the high four, is reduced
 * to what the palette mode can show: bold, reverse and two colour numbers. AppendAttrSgr compares
 * these for the old and the new attribute and writes one sequence with the parameters that differ.
 * The caller must keep track of the terminal's current attribute, as nothing is remembered here.
 */
#include "platform/terminal/colours.h"

namespace {

// The text-mode palette counts blue, green, red; SGR counts red, green, blue.
constexpr int AnsiOfVga[8] = {0, 4, 2, 6, 1, 5, 3, 7};

void AppendNumber(std::string& out, int n) { out += std::to_string(n); }

void AppendRgb(std::string& out, int selector, const Rgb& c) {
  AppendNumber(out, selector);
  out += ";2;";
  AppendNumber(out, c.R);
  out += ';';
  AppendNumber(out, c.G);
  out += ';';
  AppendNumber(out, c.B);
}

void AppendForeground(std::string& out, int fg, PaletteMode mode) {
  switch (mode) {
    case PaletteMode::TrueColour: AppendRgb(out, 38, VgaPalette[fg]); return;
    // Bright red, 12, has low bits 4, which map to 1, and so gives 91; dark red, 4, gives 31.
    case PaletteMode::Ansi16: AppendNumber(out, (fg < 8 ? 30 : 90) + AnsiOfVga[fg & 7]); return;
    case PaletteMode::Ansi8: AppendNumber(out, 30 + AnsiOfVga[fg & 7]); return;
    case PaletteMode::Mono: return;
  }
}

void AppendBackground(std::string& out, int bg, PaletteMode mode) {
  switch (mode) {
    case PaletteMode::TrueColour: AppendRgb(out, 48, VgaPalette[bg]); return;
    case PaletteMode::Ansi16: AppendNumber(out, (bg < 8 ? 40 : 100) + AnsiOfVga[bg & 7]); return;
    case PaletteMode::Ansi8: AppendNumber(out, 40 + AnsiOfVga[bg & 7]); return;
    case PaletteMode::Mono: return;
  }
}

// What the terminal shows of an attribute beyond its colour numbers.
bool BoldOf(int attr, PaletteMode mode) {
  return (mode == PaletteMode::Ansi8 || mode == PaletteMode::Mono) && (attr & 0x08) != 0;
}
// Any background other than black counts, dark grey (8) included.
bool ReverseOf(int attr, PaletteMode mode) { return mode == PaletteMode::Mono && (attr >> 4) != 0; }

// The colour numbers the terminal is given (8-colour terminals lose the bright bit).
int ShownForeground(int attr, PaletteMode mode) {
  return mode == PaletteMode::Ansi8 ? attr & 0x07 : attr & 0x0F;
}
int ShownBackground(int attr, PaletteMode mode) {
  return mode == PaletteMode::Ansi8 ? (attr >> 4) & 0x07 : attr >> 4;
}

}  // namespace

PaletteMode ChoosePaletteMode(std::string_view colorterm, int terminalColours) {
  if (colorterm == "truecolor" || colorterm == "24bit") return PaletteMode::TrueColour;
  // A terminal with 256 colours also lands here; a count below 8, negative ones included, ends as
  // Mono.
  if (terminalColours >= 16) return PaletteMode::Ansi16;
  if (terminalColours >= 8) return PaletteMode::Ansi8;
  return PaletteMode::Mono;
}

// From 0x07 to 0x1F, Ansi8 gives "1;44", as the foreground number stays 7 and only bold is added;
// Ansi16 gives "97;44".
void AppendAttrSgr(std::string& out, int from, uint8_t to, PaletteMode mode) {
  bool reset = from == UnknownAttr;
  bool bold = BoldOf(to, mode), reverse = ReverseOf(to, mode);
  bool colours = mode != PaletteMode::Mono;
  // Testing reset first keeps UnknownAttr away from the helpers, which would read -1 as an
  // attribute with all its bits set.
  bool boldChanged = reset ? bold : bold != BoldOf(from, mode);
  bool reverseChanged = reset ? reverse : reverse != ReverseOf(from, mode);
  bool fgChanged = colours && (reset || ShownForeground(from, mode) != ShownForeground(to, mode));
  bool bgChanged = colours && (reset || ShownBackground(from, mode) != ShownBackground(to, mode));
  // An unknown start always writes something: in Mono, 0x07 then gives a bare reset.
  if (!reset && !boldChanged && !reverseChanged && !fgChanged && !bgChanged) return;
  // The 0 must come first, since it would cancel any parameter before it.
  std::string params = reset ? "0" : "";
  auto next = [&params]() -> std::string& {
    if (!params.empty()) params += ';';
    return params;
  };
  if (boldChanged) next() += bold ? "1" : "22";
  if (reverseChanged) next() += reverse ? "7" : "27";
  if (fgChanged) AppendForeground(next(), to & 0x0F, mode);
  if (bgChanged) AppendBackground(next(), to >> 4, mode);
  out += "\x1b[";
  out += params;
  out += 'm';
}
