#include "platform/pdf/printed_page.h"

#include <algorithm>
#include <cmath>

#include "platform/pdf/escape_commands.h"

namespace {

// The type the printer is set to.
struct Typeface {
  bool Elite = false;        // ESC M: 12 characters an inch; ESC P back to pica, 10
  bool Condensed = false;    // SI or ESC SI; DC2 ends it
  bool DoubleWidth = false;  // ESC W 1 / ESC W 0
  int Size = 1;              // ESC h (STAR): 1 normal, 2 double, 4 quadruple, in both directions
  bool Underline = false;    // ESC - 1 / ESC - 0
};

double CharWidth(const Typeface& t) {
  const double perInch = t.Condensed ? (t.Elite ? 20.0 : 120.0 / 7.0) : (t.Elite ? 12.0 : 10.0);
  return (t.DoubleWidth ? 2.0 : 1.0) * t.Size / perInch;
}

struct Paper {
  PrintedDocument Document;
  PrintedPage Page;
  PrintedLine Line;  // the line under the head, not yet fed out
  Typeface Type;
  double Head = 0;   // inches from the left end of the line
  int Row = 0;       // the line the head stands on
};

double InkRightOf(const PrintedRun& run) {
  std::size_t inked = 0;
  if (run.Underline) inked = run.Bytes.size();
  else
    for (std::size_t k = run.Bytes.size(); k > 0; --k)
      if (InkByte(static_cast<unsigned char>(run.Bytes[k - 1]))) {
        inked = k;
        break;
      }
  return inked ? run.Left + static_cast<double>(inked) * run.CharWidth : 0.0;
}

void PutCharacter(Paper& p, char byte) {
  const double width = CharWidth(p.Type);
  const int height = p.Type.Size;
  auto& runs = p.Line.Runs;
  if (runs.empty() || runs.back().CharWidth != width || runs.back().Height != height ||
      runs.back().Underline != p.Type.Underline ||
      std::abs(runs.back().Left + static_cast<double>(runs.back().Bytes.size()) * width - p.Head) > 1e-9)
    runs.push_back({p.Head, width, height, p.Type.Underline, {}});
  runs.back().Bytes += byte;
  p.Head += width;
}

// A sheet that got no ink is left out: it would come out of an office printer blank.
void FinishPage(Paper& p) {
  if (p.Page.InkRight > 0) p.Document.Pages.push_back(std::move(p.Page));
  p.Page = {};
  p.Row = 0;
}

// The line under the head goes onto the sheet; one that no longer fits below the last
// line of the sheet goes to the top of the next, as on continuous paper.
void PlaceLine(Paper& p) {
  if (p.Line.Runs.empty()) return;
  int height = 1;
  double inkRight = 0;
  for (const PrintedRun& run : p.Line.Runs) {
    height = std::max(height, run.Height);
    inkRight = std::max(inkRight, InkRightOf(run));
  }
  if (p.Row + height > PageLines && p.Row > 0) FinishPage(p);
  p.Line.Top = p.Row;
  p.Line.Height = height;
  p.Page.InkRight = std::max(p.Page.InkRight, inkRight);
  p.Page.Lines.push_back(std::move(p.Line));
  p.Line = {};
  p.Row += height - 1;
}

// LF feeds one line (or the height of the tallest type on it) and, as on both
// families, returns the head to the left end of the line.
void LineFeed(Paper& p) {
  PlaceLine(p);
  p.Head = 0;
  if (++p.Row >= PageLines) FinishPage(p);
}

void FormFeed(Paper& p) {
  PlaceLine(p);
  p.Head = 0;
  FinishPage(p);
}

// 0 / '0' off, 1 / '1' on, 2 / '2' (ESC h only) quadruple; -1 for anything else,
// which the printers ignore.
int SwitchValue(unsigned char n) {
  if (n >= '0') n = static_cast<unsigned char>(n - '0');
  return n <= 2 ? n : -1;
}

// The command that starts with the ESC at `at`; gives the position after it.
std::size_t Escape(Paper& p, std::string_view bytes, std::size_t at) {
  if (at + 1 >= bytes.size()) return bytes.size();
  const auto command = static_cast<unsigned char>(bytes[at + 1]);
  // An ESC just before a line or page end or another ESC is a stray one: what
  // follows it still counts.
  if (command == '\r' || command == '\n' || command == '\f' || command == 0x1B) return at + 1;
  const int value = at + 2 < bytes.size() ? SwitchValue(static_cast<unsigned char>(bytes[at + 2])) : -1;
  switch (command) {
    case 0x0F: p.Type.Condensed = true; return at + 2;
    case 'M': p.Type.Elite = true; return at + 2;
    case 'P': p.Type.Elite = false; return at + 2;
    case '@': p.Type = {}; return at + 2;
    case 'W': if (value == 0 || value == 1) p.Type.DoubleWidth = value == 1; return at + 3;
    case '-': if (value == 0 || value == 1) p.Type.Underline = value == 1; return at + 3;
    case 'h': if (value >= 0) p.Type.Size = 1 << value; return at + 3;
    default: return at + 2 + EscapeParameterLength(bytes, at + 1);
  }
}

}  // namespace

bool InkByte(unsigned char byte) { return byte > 0x20 && byte != 0x7F && byte != 0xFF; }

PrintedDocument ReadPrinterStream(std::string_view bytes) {
  Paper p;
  std::size_t i = 0;
  while (i < bytes.size()) {
    const auto b = static_cast<unsigned char>(bytes[i]);
    switch (b) {
      case '\r': p.Head = 0; break;
      case '\n': LineFeed(p); break;
      case '\f': FormFeed(p); break;
      case 0x0F: p.Type.Condensed = true; break;  // SI
      case 0x12: p.Type.Condensed = false; break; // DC2
      case 0x1B: i = Escape(p, bytes, i); continue;
      case 0x00:
        if (p.Document.ForeignByteAt < 0) p.Document.ForeignByteAt = static_cast<long long>(i);
        break;
      default:
        // Other control bytes mean nothing on paper here; DEL is ignored by both families.
        if (b >= 0x20 && b != 0x7F) PutCharacter(p, static_cast<char>(b));
    }
    ++i;
  }
  PlaceLine(p);
  FinishPage(p);
  return std::move(p.Document);
}
