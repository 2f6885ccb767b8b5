// One sheet of a printout drawn on an A4 page of a cairo surface (in points).
#pragma once
#include <cairo.h>

#include "platform/pdf/mono_font.h"
#include "platform/pdf/printed_page.h"

inline constexpr double A4WidthPoints = 595.2756;
inline constexpr double A4HeightPoints = 841.8898;

void PaintPage(cairo_t* cr, const PrintedPage& page, const MonoFont& font);
