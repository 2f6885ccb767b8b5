#include <chafa.h>

#include <algorithm>
#include <cstring>
#include <string_view>
#include <vector>

#include "platform/codepage.h"
#include "platform/terminal/renderer.h"
#include "platform/terminal/terminal_graphics.h"

namespace {

// Pixels only where the terminal also says how large a cell is in pixels: without that an
// image can't be sized to the cells, and coloured symbols are drawn instead.
bool CellPixelsKnown(const TerminalGeometry& g) { return g.CellWidthPx > 0 && g.CellHeightPx > 0; }
PictureKind KindFor(PictureKind detected, const TerminalGeometry& g) {
  return CellPixelsKnown(g) ? detected : PictureKind::Symbols;
}

// libchafa turns each cell into a symbol chosen from 8 x 8 pixels.
constexpr int CellPixels = 8;
// Frames are sent as one synchronised update, so the terminal never shows half of one.
constexpr std::string_view FrameBegin = "\x1b[?2026h";
constexpr std::string_view FrameEnd = "\x1b[?2026l";
// Kitty keeps images apart from its cells: the last frame's goes before the next one.
constexpr std::string_view KittyDeleteImages = "\x1b_Ga=d,q=2\x1b\\";

ChafaTermInfo* DetectTerminal(char** environment) {
  return chafa_term_db_detect(chafa_term_db_get_default(), environment);
}

PictureKind PixelsOf(const ChafaTermInfo* info) {
  if (chafa_term_info_have_seq(info, CHAFA_TERM_SEQ_BEGIN_KITTY_IMMEDIATE_IMAGE_V1)) return PictureKind::Kitty;
  if (chafa_term_info_have_seq(info, CHAFA_TERM_SEQ_BEGIN_ITERM2_IMAGE)) return PictureKind::Iterm;
  if (chafa_term_info_have_seq(info, CHAFA_TERM_SEQ_BEGIN_SIXELS)) return PictureKind::Sixels;
  return PictureKind::Symbols;
}

bool StartsWith(const char* s, std::string_view prefix) {
  return s && std::string_view(s).substr(0, prefix.size()) == prefix;
}

const char* EnvValue(char** environment, std::string_view name) {
  for (char** e = environment; e && *e; ++e) {
    std::string_view entry(*e);
    if (entry.size() > name.size() && entry.substr(0, name.size()) == name && entry[name.size()] == '=')
      return *e + name.size() + 1;
  }
  return nullptr;
}

uint8_t NearestColour(uint32_t rgb) {
  const int r = static_cast<int>((rgb >> 16) & 0xFF), g = static_cast<int>((rgb >> 8) & 0xFF),
            b = static_cast<int>(rgb & 0xFF);
  int best = 0, bestDistance = 1 << 30;
  for (int i = 0; i < 16; ++i) {
    const int dr = r - VgaPalette[i].R, dg = g - VgaPalette[i].G, db = b - VgaPalette[i].B;
    const int d = dr * dr + dg * dg + db * db;
    if (d < bestDistance) {
      best = i;
      bestDistance = d;
    }
  }
  return static_cast<uint8_t>(best);
}

void AppendRgba(std::vector<uint8_t>& out, std::size_t at, uint8_t colour) {
  out[at] = VgaPalette[colour].R;
  out[at + 1] = VgaPalette[colour].G;
  out[at + 2] = VgaPalette[colour].B;
  out[at + 3] = 255;
}

struct SymbolCell {
  char32_t Char = 0;
  uint8_t Attr = 0;
  bool Known = false;
};

struct CellRect {
  int Column1, Row1, Column2, Row2;  // 0-based, inclusive
};

struct ChafaPresenter : PicturePresenter {
  PictureKind Detected = PictureKind::Symbols;
  PictureKind Active = PictureKind::Symbols;
  ChafaTermInfo* TermInfo = nullptr;
  ChafaSymbolMap* Symbols = nullptr;
  PaletteMode Palette = PaletteMode::Ansi16;
  TerminalGeometry Geometry;
  int Columns = 0, Rows = 0;  // the picture's cells
  int Left = 1, Top = 1;      // its first cell on the terminal, 1-based
  std::vector<SymbolCell> Sent;
  std::vector<uint8_t> Scaled;  // RGBA at CellPixels per cell
  std::vector<int> SourceColumn, SourceRow;  // where each scaled pixel's source area begins; one more at the end
  bool Whole = true;  // nothing of the picture is on the terminal yet
  int CursorRow = 0, CursorColumn = 0;
  int Attr = UnknownAttr;

  ChafaPresenter(char** environment) {
    TermInfo = DetectTerminal(environment);
    Detected = PixelsOf(TermInfo);
    Symbols = chafa_symbol_map_new();
    // The Linux console's font has the half blocks; other terminals show the finer blocks
    // and line pieces as well.
    const char* term = EnvValue(environment, "TERM");
    const int tags = StartsWith(term, "linux")
                         ? CHAFA_SYMBOL_TAG_HALF | CHAFA_SYMBOL_TAG_SOLID | CHAFA_SYMBOL_TAG_SPACE
                         : CHAFA_SYMBOL_TAG_BLOCK | CHAFA_SYMBOL_TAG_BORDER | CHAFA_SYMBOL_TAG_SPACE |
                               CHAFA_SYMBOL_TAG_SOLID;
    chafa_symbol_map_add_by_tags(Symbols, static_cast<ChafaSymbolTags>(tags));
    chafa_symbol_map_remove_by_tags(Symbols, static_cast<ChafaSymbolTags>(CHAFA_SYMBOL_TAG_AMBIGUOUS | CHAFA_SYMBOL_TAG_WIDE));
  }

  ~ChafaPresenter() override {
    chafa_symbol_map_unref(Symbols);
    chafa_term_info_unref(TermInfo);
  }

  void Begin(const TerminalGeometry& geometry, PaletteMode palette) override {
    Geometry = geometry;
    Palette = palette;
    const bool pixelsKnown = CellPixelsKnown(geometry);
    Active = KindFor(Detected, geometry);
    // A sixel image that reaches the last row scrolls the screen: it keeps one row free.
    Columns = std::max(geometry.Columns, 1);
    Rows = std::max(geometry.Rows - (Active == PictureKind::Sixels ? 1 : 0), 1);
    const float fontRatio =
        pixelsKnown ? static_cast<float>(geometry.CellWidthPx) / static_cast<float>(geometry.CellHeightPx)
                    : 0.5f;
    chafa_calc_canvas_geometry(GraphWidth, GraphHeight, &Columns, &Rows, fontRatio, TRUE, FALSE);
    Left = (geometry.Columns - Columns) / 2 + 1;
    Top = (geometry.Rows - Rows) / 2 + 1;
    Sent.assign(static_cast<std::size_t>(Columns) * Rows, SymbolCell{});
    Whole = true;
    CursorRow = CursorColumn = 0;
    Attr = UnknownAttr;
    if (Active == PictureKind::Symbols) PrepareScaling();
  }

  std::string Frame(const Framebuffer& picture) override {
    std::string body = Active == PictureKind::Symbols ? SymbolFrame(picture) : PixelFrame(picture);
    if (body.empty()) return body;
    std::string out(FrameBegin);
    out += body;
    out += FrameEnd;
    return out;
  }

  std::string End() override {
    return Active == PictureKind::Kitty ? std::string(KittyDeleteImages) : std::string();
  }

  // The source area of each scaled pixel, in whole source pixels (never none).
  void PrepareScaling() {
    const int width = Columns * CellPixels, height = Rows * CellPixels;
    Scaled.assign(static_cast<std::size_t>(width) * height * 4, 0);
    SourceColumn.resize(static_cast<std::size_t>(width) + 1);
    SourceRow.resize(static_cast<std::size_t>(height) + 1);
    for (int x = 0; x <= width; ++x) SourceColumn[static_cast<std::size_t>(x)] = x * GraphWidth / width;
    for (int y = 0; y <= height; ++y) SourceRow[static_cast<std::size_t>(y)] = y * GraphHeight / height;
  }

  // A scaled pixel takes one colour of the palette, the one that covers most of its area,
  // black counting half: so a line thinner than the step still shows, in its own colour,
  // rather than as a blend that the terminal would show as some other colour.
  uint8_t ScaledColour(const Framebuffer& picture, int x, int y) const {
    const int x1 = SourceColumn[static_cast<std::size_t>(x)];
    const int x2 = std::max(SourceColumn[static_cast<std::size_t>(x) + 1], x1 + 1);
    const int y1 = SourceRow[static_cast<std::size_t>(y)];
    const int y2 = std::max(SourceRow[static_cast<std::size_t>(y) + 1], y1 + 1);
    int count[16] = {};
    for (int sy = y1; sy < y2; ++sy)
      for (int sx = x1; sx < x2; ++sx) count[GetPixel(picture, sx, sy)] += 2;
    count[0] /= 2;
    return static_cast<uint8_t>(std::max_element(count, count + 16) - count);
  }

  CellRect ChangedCells(const Framebuffer& picture) const {
    const PixelRect& r = picture.Changed;
    if (Whole || r.Empty()) return {0, 0, Columns - 1, Rows - 1};
    // A source pixel on a cell's edge may count for the neighbour too: one cell more round.
    return {std::max(r.X1 * Columns / GraphWidth - 1, 0), std::max(r.Y1 * Rows / GraphHeight - 1, 0),
            std::min(r.X2 * Columns / GraphWidth + 1, Columns - 1),
            std::min(r.Y2 * Rows / GraphHeight + 1, Rows - 1)};
  }

  std::string SymbolFrame(const Framebuffer& picture) {
    const CellRect cells = ChangedCells(picture);
    Whole = false;
    const int width = Columns * CellPixels;
    for (int y = cells.Row1 * CellPixels; y < (cells.Row2 + 1) * CellPixels; ++y)
      for (int x = cells.Column1 * CellPixels; x < (cells.Column2 + 1) * CellPixels; ++x)
        AppendRgba(Scaled, (static_cast<std::size_t>(y) * width + x) * 4, ScaledColour(picture, x, y));

    const int columns = cells.Column2 - cells.Column1 + 1, rows = cells.Row2 - cells.Row1 + 1;
    ChafaCanvasConfig* config = chafa_canvas_config_new();
    chafa_canvas_config_set_geometry(config, columns, rows);
    chafa_canvas_config_set_canvas_mode(config, CHAFA_CANVAS_MODE_TRUECOLOR);
    chafa_canvas_config_set_symbol_map(config, Symbols);
    chafa_canvas_config_set_preprocessing_enabled(config, FALSE);
    chafa_canvas_config_set_work_factor(config, 0.2f);
    chafa_canvas_config_set_color_extractor(config, CHAFA_COLOR_EXTRACTOR_MEDIAN);
    ChafaCanvas* canvas = chafa_canvas_new(config);
    const std::size_t first = (static_cast<std::size_t>(cells.Row1) * CellPixels * width +
                               static_cast<std::size_t>(cells.Column1) * CellPixels) * 4;
    chafa_canvas_draw_all_pixels(canvas, CHAFA_PIXEL_RGBA8_UNASSOCIATED, Scaled.data() + first,
                                 columns * CellPixels, rows * CellPixels, width * 4);
    std::string out;
    for (int row = 0; row < rows; ++row)
      for (int column = 0; column < columns; ++column)
        SendCell(out, canvas, column, row, cells.Column1 + column, cells.Row1 + row);
    chafa_canvas_unref(canvas);
    chafa_canvas_config_unref(config);
    return out;
  }

  void SendCell(std::string& out, ChafaCanvas* canvas, int canvasColumn, int canvasRow, int column, int row) {
    char32_t c = chafa_canvas_get_char_at(canvas, canvasColumn, canvasRow);
    gint fg = 0, bg = 0;
    chafa_canvas_get_raw_colors_at(canvas, canvasColumn, canvasRow, &fg, &bg);
    uint8_t fore = NearestColour(static_cast<uint32_t>(fg)), back = NearestColour(static_cast<uint32_t>(bg));
    // One colour filling the cell is one cell, whichever symbol shows it.
    if (c == U' ' || fore == back) {
      c = U' ';
      fore = back;
    } else if (c == U'\u2588') {
      c = U' ';
      back = fore;
    }
    const uint8_t attr = static_cast<uint8_t>(back << 4 | fore);
    SymbolCell& sent = Sent[static_cast<std::size_t>(row) * Columns + column];
    if (sent.Known && sent.Char == c && sent.Attr == attr) return;
    const int y = Top + row, x = Left + column;
    if (CursorRow != y || CursorColumn != x) AppendCursorMove(out, y, x);
    AppendAttrSgr(out, Attr, attr, Palette);
    Attr = attr;
    AppendUtf8(out, c);
    CursorRow = y;
    CursorColumn = x < Geometry.Columns ? x + 1 : 0;
    sent = {c, attr, true};
  }

  std::string PixelFrame(const Framebuffer& picture) {
    std::vector<uint8_t> rgba(static_cast<std::size_t>(GraphWidth) * GraphHeight * 4);
    for (int y = 0; y < GraphHeight; ++y)
      for (int x = 0; x < GraphWidth; ++x)
        AppendRgba(rgba, (static_cast<std::size_t>(y) * GraphWidth + x) * 4, GetPixel(picture, x, y));
    ChafaCanvasConfig* config = chafa_canvas_config_new();
    chafa_canvas_config_set_geometry(config, Columns, Rows);
    chafa_canvas_config_set_cell_geometry(config, Geometry.CellWidthPx, Geometry.CellHeightPx);
    chafa_canvas_config_set_pixel_mode(config, Active == PictureKind::Sixels  ? CHAFA_PIXEL_MODE_SIXELS
                                               : Active == PictureKind::Kitty ? CHAFA_PIXEL_MODE_KITTY
                                                                              : CHAFA_PIXEL_MODE_ITERM2);
    chafa_canvas_config_set_canvas_mode(config, Active == PictureKind::Sixels ? CHAFA_CANVAS_MODE_INDEXED_256
                                                                              : CHAFA_CANVAS_MODE_TRUECOLOR);
    ChafaCanvas* canvas = chafa_canvas_new(config);
    chafa_canvas_draw_all_pixels(canvas, CHAFA_PIXEL_RGBA8_UNASSOCIATED, rgba.data(), GraphWidth, GraphHeight,
                                 GraphWidth * 4);
    GString* image = chafa_canvas_print(canvas, TermInfo);
    std::string out;
    if (Active == PictureKind::Kitty) out += KittyDeleteImages;
    AppendCursorMove(out, Top, Left);
    out.append(image->str, image->len);
    g_string_free(image, TRUE);
    chafa_canvas_unref(canvas);
    chafa_canvas_config_unref(config);
    CursorRow = CursorColumn = 0;  // where an image leaves the cursor is the terminal's affair
    return out;
  }
};

}  // namespace

PictureKind ChoosePictureKind(char** environment, const TerminalGeometry& geometry) {
  ChafaTermInfo* info = DetectTerminal(environment);
  const PictureKind kind = KindFor(PixelsOf(info), geometry);
  chafa_term_info_unref(info);
  return kind;
}

std::unique_ptr<PicturePresenter> NewPicturePresenter(char** environment) {
  return std::make_unique<ChafaPresenter>(environment);
}

void InstallTerminalGraphics() {
  static std::unique_ptr<PicturePresenter> presenter;
  if (presenter) return;
  // One thread: the picture's small updates gain nothing from more, and the processor
  // time stays the program's own.
  chafa_set_n_threads(1);
  gchar** environment = g_get_environ();
  presenter = NewPicturePresenter(environment);
  g_strfreev(environment);
  SetPicturePresenter(presenter.get());
}
