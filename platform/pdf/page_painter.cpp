#include "platform/pdf/page_painter.h"

#include <vector>

namespace {

// A printer's inch is drawn as nine tenths of an inch, so that the 8-inch line and the
// 72-line form fit on an A4 sheet inside the margins an office printer can reach
// (13 mm at the sides, 11 mm at top and bottom).
constexpr double InchPoints = 72.0 * 0.9;
constexpr double LinePoints = InchPoints / 6.0;
constexpr double LeftPoints = (A4WidthPoints - CarriageInches * InchPoints) / 2.0;
constexpr double TopPoints = (A4HeightPoints - PageLines * LinePoints) / 2.0;
// Below the baseline: the descenders, which the next line's capitals don't reach.
constexpr double BaselineFromBottom = 0.24;
// Letters a little lower than the face's own shape, as the dots of the printers' type
// leave room between lines for the accents of the Polish capitals and the underline.
constexpr double LetterHeight = 0.9;

void PaintRun(cairo_t* cr, const PrintedRun& run, const MonoFont& font, double squeeze, double baseline,
              std::vector<cairo_glyph_t>& glyphs, std::vector<cairo_text_cluster_t>& clusters,
              std::string& text) {
  const double picaEm = 0.1 * InchPoints / font.AdvancePerEm;
  const double step = run.CharWidth * InchPoints * squeeze;
  const double left = LeftPoints + run.Left * InchPoints * squeeze;
  glyphs.clear();
  clusters.clear();
  text.clear();
  for (std::size_t k = 0; k < run.Bytes.size(); ++k) {
    // Blanks are drawn too (they leave no ink): text taken from the PDF then keeps them.
    const auto b = static_cast<unsigned char>(run.Bytes[k]);
    glyphs.push_back({font.Glyphs[b], left + static_cast<double>(k) * step, baseline});
    const std::string& character = font.Texts[b];
    clusters.push_back({static_cast<int>(character.size()), 1});
    text += character;
  }
  if (!glyphs.empty()) {
    cairo_matrix_t size;
    // Wider or narrower types stretch the letters across, as the printer's dots do.
    cairo_matrix_init_scale(&size, step / font.AdvancePerEm, LetterHeight * picaEm * run.Height);
    cairo_set_font_matrix(cr, &size);
    cairo_show_text_glyphs(cr, text.data(), static_cast<int>(text.size()), glyphs.data(),
                           static_cast<int>(glyphs.size()), clusters.data(), static_cast<int>(clusters.size()),
                           static_cast<cairo_text_cluster_flags_t>(0));
  }
  if (run.Underline) {
    const double thickness = 0.06 * picaEm;
    cairo_rectangle(cr, left, baseline + 0.12 * picaEm * run.Height, static_cast<double>(run.Bytes.size()) * step,
                    thickness);
    cairo_fill(cr);
  }
}

}  // namespace

void PaintPage(cairo_t* cr, const PrintedPage& page, const MonoFont& font) {
  // A line wider than the carriage (a wide-carriage printout) is squeezed across so that
  // its columns still line up on the sheet.
  const double squeeze = page.InkRight > CarriageInches ? CarriageInches / page.InkRight : 1.0;
  cairo_set_source_rgb(cr, 0, 0, 0);
  cairo_set_font_face(cr, font.Face);
  std::vector<cairo_glyph_t> glyphs;
  std::vector<cairo_text_cluster_t> clusters;
  std::string text;
  for (const PrintedLine& line : page.Lines) {
    const double baseline = TopPoints + (line.Top + line.Height - BaselineFromBottom * line.Height) * LinePoints;
    for (const PrintedRun& run : line.Runs) PaintRun(cr, run, font, squeeze, baseline, glyphs, clusters, text);
  }
}
