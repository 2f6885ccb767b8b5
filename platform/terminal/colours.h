// Text attributes as SGR sequences for the kinds of colour a terminal offers.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/vga_palette.h"

enum class PaletteMode {
  Mono,        // no colours: bright text bold, a coloured background reversed
  Ansi8,       // 8 colours: bright text bold, a bright background as its dark twin
  Ansi16,      // SGR 30-37/90-97 and 40-47/100-107
  TrueColour,  // the exact VGA palette in 24-bit colour
};

// COLORTERM decides for 24-bit colour; otherwise the terminal's colour count.
PaletteMode ChoosePaletteMode(std::string_view colorterm, int terminalColours);

// No attribute known (after a reset the terminal is in its default colours, not in ours).
inline constexpr int UnknownAttr = -1;

// Appends the SGR that takes the terminal from attribute `from` (UnknownAttr: anything)
// to `to`, naming only what changes; nothing when they are the same.
void AppendAttrSgr(std::string& out, int from, uint8_t to, PaletteMode mode);
