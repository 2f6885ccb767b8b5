#include "platform/terminal/renderer.h"

#include "platform/codepage.h"

namespace {

std::size_t CursorMoveLength(int row, int column) {
  std::string s;
  AppendCursorMove(s, row, column);
  return s.size();
}

// Rewriting the few cells between the cursor and the target is shorter than a move when
// they already show what the terminal has, in the current colours.
bool BridgeGap(std::string& out, const RendererState& state, const Cell (&row)[ScreenColumns],
               int y, int x) {
  if (state.Row != y || state.Column == 0 || state.Column >= x) return false;
  std::string glyphs;
  for (int gx = state.Column; gx < x; ++gx) {
    const Cell& sent = state.Sent[y - 1][gx - 1];
    if (!state.Known[y - 1][gx - 1] || sent != row[gx - 1] || sent.Attr != state.Attr) return false;
    AppendGlyphUtf8(glyphs, sent.Char);
  }
  if (glyphs.size() >= CursorMoveLength(y, x)) return false;
  out += glyphs;
  return true;
}

bool CursorVisible(const ConsoleState& console) { return console.CursorStart <= console.CursorEnd; }

}  // namespace

void AppendCursorMove(std::string& out, int row, int column) {
  out += "\x1b[";
  if (row != 1 || column != 1) {
    out += std::to_string(row);
    if (column != 1) {
      out += ';';
      out += std::to_string(column);
    }
  }
  out += 'H';
}

void ForgetTerminal(RendererState& state) {
  for (auto& row : state.Known)
    for (bool& k : row) k = false;
  state.Row = state.Column = 0;
  state.Attr = UnknownAttr;
  state.CursorShown = -1;
}

void StartSharedScreen(RendererState& state) {
  ForgetTerminal(state);
  for (auto& row : state.Owned)
    for (bool& o : row) o = false;
}

std::string RenderScreen(RendererState& state, const ConsoleState& console, PaletteMode palette) {
  std::string out;
  bool shared = console.Mode == ScreenMode::Shared;
  if (console.RepaintAll) ForgetTerminal(state);
  for (int y = 1; y <= ScreenRows; ++y) {
    for (int x = 1; x <= ScreenColumns; ++x) {
      const Cell& cell = console.Cells[y - 1][x - 1];
      if (shared) {
        if (console.Touched[y - 1][x - 1]) state.Owned[y - 1][x - 1] = true;
        if (!state.Owned[y - 1][x - 1]) continue;
      }
      if (state.Known[y - 1][x - 1] && state.Sent[y - 1][x - 1] == cell) continue;
      if ((state.Row != y || state.Column != x) && !BridgeGap(out, state, console.Cells[y - 1], y, x))
        AppendCursorMove(out, y, x);
      AppendAttrSgr(out, state.Attr, cell.Attr, palette);
      state.Attr = cell.Attr;
      AppendGlyphUtf8(out, cell.Char);
      state.Sent[y - 1][x - 1] = cell;
      state.Known[y - 1][x - 1] = true;
      state.Row = y;
      // Auto-wrap is off on the screen; past the last column the position is left unsaid.
      state.Column = x < ScreenColumns ? x + 1 : 0;
    }
  }
  if (CursorVisible(console)) {
    if (state.Row != console.CursorY || state.Column != console.CursorX) {
      AppendCursorMove(out, console.CursorY, console.CursorX);
      state.Row = console.CursorY;
      state.Column = console.CursorX;
    }
    if (state.CursorShown != 1) out += "\x1b[?25h";
    state.CursorShown = 1;
  } else {
    if (state.CursorShown != 0) out += "\x1b[?25l";
    state.CursorShown = 0;
  }
  return out;
}

std::string RenderTooSmall(int columns, int rows) {
  static constexpr const char* Lines[] = {"Okno terminala jest za małe:", "potrzeba 80 x 25 znaków."};
  static constexpr int Widths[] = {28, 24};  // in characters
  std::string out = "\x1b[0m\x1b[2J\x1b[?25l";
  int top = rows > 2 ? (rows - 2) / 2 + 1 : 1;
  for (int i = 0; i < 2 && top + i <= (rows > 0 ? rows : 1); ++i) {
    int left = columns > Widths[i] ? (columns - Widths[i]) / 2 + 1 : 1;
    AppendCursorMove(out, top + i, left);
    out += Lines[i];  // a narrower terminal cuts the line itself: auto-wrap is off
  }
  return out;
}
