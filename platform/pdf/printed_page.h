// A printout as the paper holds it: where each piece of text stands and in what type.
// Positions are the printer's: inches across from the left end of the line, lines of a
// sixth of an inch down from the top of the sheet.
#pragma once
#include <string>
#include <string_view>
#include <vector>

// A page holds 72 lines: the 12-inch form of fanfold paper for A4 at six lines an inch
// (the printouts fit one page of it: about 70 lines for the longest invoice, 57 for
// two copies of a transfer order).
inline constexpr int PageLines = 72;
// An 80-column line of the models' body type: eight inches of ten characters.
inline constexpr double CarriageInches = 8.0;

// Text written in one type, character after character with no gap.
struct PrintedRun {
  double Left = 0;       // inches
  double CharWidth = 0;  // inches a character takes
  int Height = 1;        // in lines: 2 or 4 for the enlarged sizes
  bool Underline = false;
  std::string Bytes;     // Mazovia bytes, blanks included
};

struct PrintedLine {
  int Top = 0;     // first line it stands on
  int Height = 1;  // lines it takes: its tallest type
  std::vector<PrintedRun> Runs;
};

struct PrintedPage {
  std::vector<PrintedLine> Lines;
  double InkRight = 0;  // inches to the right end of the furthest ink
};

struct PrintedDocument {
  std::vector<PrintedPage> Pages;  // only sheets that got ink
  // Where the first byte stands that no printout holds (a NUL outside a command's
  // parameters: binary data, not text for a printer); -1 when there is none.
  long long ForeignByteAt = -1;
};

// What a dot-matrix printer of the four models puts on paper for the bytes, starting
// from its state at power-on (pica, nothing enlarged or underlined).
PrintedDocument ReadPrinterStream(std::string_view bytes);

// True for a byte that leaves a mark (a blank or the code page's fixed blank leaves none).
bool InkByte(unsigned char byte);
