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

bool Blank(const Cell& c) { return c.Char == ' ' || c.Char == 0; }

// What the terminal shows: the text colour of a blank shows nowhere.
bool LooksSame(const Cell& a, const Cell& b) {
  return a == b || (Blank(a) && Blank(b) && (a.Attr >> 4) == (b.Attr >> 4));
}

bool Shows(const RendererState& state, int y, int x, const Cell& cell) {
  return state.Known[y - 1][x - 1] && LooksSame(state.Sent[y - 1][x - 1], cell);
}

// Erases fill with the current background only where the terminal says so, and a
// background shown reversed (no colours) is not one an erase would fill with.
bool CanErase(const RendererState& state, PaletteMode palette) {
  return state.BackColourErase && palette != PaletteMode::Mono;
}

// A blank is sent in the background it needs and the text colour the terminal has now,
// so that no colour is named that shows nowhere.
uint8_t BlankAttr(const RendererState& state, uint8_t attr) {
  if (state.Attr == UnknownAttr) return attr;
  return static_cast<uint8_t>((attr & 0xF0) | (state.Attr & 0x0F));
}

void MarkErased(RendererState& state, int y, int fromX, uint8_t attr) {
  for (int x = fromX; x <= ScreenColumns; ++x) {
    state.Sent[y - 1][x - 1] = {' ', attr};
    state.Known[y - 1][x - 1] = true;
  }
}

// A whole new screen starts with one erase in the commonest blank's colours, after which
// only what differs from it is sent.
void EraseWholeScreen(std::string& out, RendererState& state, const ConsoleState& console, PaletteMode palette) {
  int count[256] = {};
  for (const auto& row : console.Cells)
    for (const Cell& c : row)
      if (Blank(c)) ++count[c.Attr];
  int commonest = 0;
  for (int a = 1; a < 256; ++a)
    if (count[a] > count[commonest]) commonest = a;
  if (count[commonest] == 0) return;
  const uint8_t attr = BlankAttr(state, static_cast<uint8_t>(commonest));
  AppendAttrSgr(out, state.Attr, attr, palette);
  state.Attr = attr;
  out += "\x1b[2J";
  for (int y = 1; y <= ScreenRows; ++y) MarkErased(state, y, 1, attr);
}

// An erase to the end of the row costs three bytes, and a move when something follows the
// run on its row; shorter runs of blanks to send are written.
constexpr int ErasedRunToRowEnd = 4;
constexpr int ErasedRunInRow = 12;

// A run of blanks of one background that starts at x, the cursor there: erased to the
// end of the row when that pays. What follows the run on the row is then blank on the
// terminal and is sent again as it comes, so a run inside the row is erased only where
// nothing after it shows the right thing already. True when it was erased.
bool EraseBlankRun(std::string& out, RendererState& state, const Cell (&row)[ScreenColumns], int y, int x,
                   PaletteMode palette) {
  const uint8_t background = row[x - 1].Attr >> 4;
  int end = x, toSend = 0;
  for (; end <= ScreenColumns && Blank(row[end - 1]) && (row[end - 1].Attr >> 4) == background; ++end)
    if (!Shows(state, y, end, row[end - 1])) ++toSend;
  if (end <= ScreenColumns) {
    if (toSend < ErasedRunInRow) return false;
    for (int after = end; after <= ScreenColumns; ++after)
      if (Shows(state, y, after, row[after - 1])) return false;
  } else if (toSend < ErasedRunToRowEnd) {
    return false;
  }
  const uint8_t attr = BlankAttr(state, row[x - 1].Attr);
  AppendAttrSgr(out, state.Attr, attr, palette);
  state.Attr = attr;
  out += "\x1b[K";
  MarkErased(state, y, x, attr);
  return true;
}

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
  state.Forgotten = true;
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
  const bool erase = CanErase(state, palette) && !shared;  // another program's screen is left as it is
  if (erase && state.Forgotten) EraseWholeScreen(out, state, console, palette);
  state.Forgotten = false;
  for (int y = 1; y <= ScreenRows; ++y) {
    for (int x = 1; x <= ScreenColumns; ++x) {
      const Cell& cell = console.Cells[y - 1][x - 1];
      if (shared) {
        if (console.Touched[y - 1][x - 1]) state.Owned[y - 1][x - 1] = true;
        if (!state.Owned[y - 1][x - 1]) continue;
      }
      if (Shows(state, y, x, cell)) continue;
      if ((state.Row != y || state.Column != x) && !BridgeGap(out, state, console.Cells[y - 1], y, x))
        AppendCursorMove(out, y, x);
      state.Row = y;
      if (erase && Blank(cell) && EraseBlankRun(out, state, console.Cells[y - 1], y, x, palette)) {
        state.Column = x;  // an erase leaves the cursor where it was
        continue;
      }
      AppendAttrSgr(out, state.Attr, cell.Attr, palette);
      state.Attr = cell.Attr;
      AppendGlyphUtf8(out, cell.Char);
      state.Sent[y - 1][x - 1] = cell;
      state.Known[y - 1][x - 1] = true;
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
