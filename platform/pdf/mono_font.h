// The fixed-pitch face the printouts are drawn in (DejaVu Sans Mono from Debian's
// fonts-dejavu-core), found through fontconfig, with the glyph of every printable byte
// of the code page.
#pragma once
#include <cairo.h>

#include <array>
#include <string>

struct MonoFont {
  cairo_font_face_t* Face = nullptr;
  double AdvancePerEm = 0;  // what every character is wide, in ems
  std::array<unsigned long, 256> Glyphs{};  // glyph index of each byte's character
  std::array<std::string, 256> Texts;       // its character in UTF-8
};

// Looked up once a process; nullptr when fontconfig knows no fixed-pitch face with every
// character of the code page.
const MonoFont* PrintoutFont();
