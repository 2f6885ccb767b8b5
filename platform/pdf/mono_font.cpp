#include "platform/pdf/mono_font.h"

#include <cairo-ft.h>
#include <fontconfig/fontconfig.h>

#include "platform/codepage.h"

namespace {

bool Printable(int byte) { return byte >= 0x20 && byte != 0x7F; }

// Every character a printout can put on paper: the Polish letters, the box-drawing
// characters and the rest of the code page.
bool CoversCodePage(FcPattern* match) {
  FcCharSet* chars = nullptr;
  if (FcPatternGetCharSet(match, FC_CHARSET, 0, &chars) != FcResultMatch) return false;
  for (int b = 0x21; b < 256; ++b)
    if (Printable(b) && b != 0xFF && !FcCharSetHasChar(chars, MazoviaGlyphs[static_cast<std::size_t>(b)]))
      return false;
  return true;
}

// The face fontconfig gives for the name, when it is fixed-pitch and covers the code page
// (fontconfig answers every name with its nearest face, so the answer is checked).
FcPattern* MatchFace(const char* name) {
  FcPattern* wanted = FcNameParse(reinterpret_cast<const FcChar8*>(name));
  if (!wanted) return nullptr;
  FcPatternAddInteger(wanted, FC_SPACING, FC_MONO);
  FcConfigSubstitute(nullptr, wanted, FcMatchPattern);
  FcDefaultSubstitute(wanted);
  FcResult result;
  FcPattern* match = FcFontMatch(nullptr, wanted, &result);
  FcPatternDestroy(wanted);
  int spacing = 0;
  if (match && (FcPatternGetInteger(match, FC_SPACING, 0, &spacing) != FcResultMatch || spacing != FC_MONO ||
                !CoversCodePage(match))) {
    FcPatternDestroy(match);
    match = nullptr;
  }
  return match;
}

bool TakeGlyphs(MonoFont& font) {
  cairo_matrix_t unit;
  cairo_matrix_init_identity(&unit);
  cairo_font_options_t* options = cairo_font_options_create();
  // Unhinted: hinting at this unit size would round the advance to a whole em.
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_scaled_font_t* scaled = cairo_scaled_font_create(font.Face, &unit, &unit, options);
  cairo_font_options_destroy(options);
  bool ok = cairo_scaled_font_status(scaled) == CAIRO_STATUS_SUCCESS;
  for (int b = 0x20; ok && b < 256; ++b) {
    if (!Printable(b)) continue;
    std::string& text = font.Texts[static_cast<std::size_t>(b)];
    AppendGlyphUtf8(text, static_cast<unsigned char>(b));
    cairo_glyph_t* glyphs = nullptr;
    int count = 0;
    ok = cairo_scaled_font_text_to_glyphs(scaled, 0, 0, text.data(), static_cast<int>(text.size()), &glyphs,
                                          &count, nullptr, nullptr, nullptr) == CAIRO_STATUS_SUCCESS &&
         count == 1;
    if (ok) {
      font.Glyphs[static_cast<std::size_t>(b)] = glyphs[0].index;
      if (b == 'M') {
        cairo_text_extents_t extents;
        cairo_scaled_font_glyph_extents(scaled, glyphs, 1, &extents);
        font.AdvancePerEm = extents.x_advance;
      }
    }
    cairo_glyph_free(glyphs);
  }
  cairo_scaled_font_destroy(scaled);
  return ok && font.AdvancePerEm > 0;
}

MonoFont* FindFont() {
  if (!FcInit()) return nullptr;
  FcPattern* match = MatchFace("DejaVu Sans Mono");
  if (!match) match = MatchFace("monospace");
  if (!match) return nullptr;
  static MonoFont font;
  font.Face = cairo_ft_font_face_create_for_pattern(match);
  FcPatternDestroy(match);
  if (cairo_font_face_status(font.Face) != CAIRO_STATUS_SUCCESS || !TakeGlyphs(font)) return nullptr;
  return &font;
}

}  // namespace

const MonoFont* PrintoutFont() {
  static const MonoFont* const font = FindFont();
  return font;
}
