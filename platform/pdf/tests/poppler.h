// What poppler's tools read back from a PDF: the text as laid out, the pages, the fonts
// and where each word stands.
#pragma once
#include <string>
#include <vector>

// Page by page, the lines of `pdftotext -layout` without their trailing blanks; empty
// lines are left out.
std::vector<std::vector<std::string>> PdfTextPages(const std::string& pdfPath);
// The same line with every run of blanks made one and none at either end: the columns
// that -layout guesses from the glyphs' positions don't count, the text does.
std::string SqueezeBlanks(const std::string& line);
// The same for every line of every page.
std::vector<std::vector<std::string>> SqueezeBlanks(const std::vector<std::vector<std::string>>& pages);

int PdfPageCount(const std::string& pdfPath);  // -1 when pdfinfo can't read it

struct PdfFontRow {
  std::string Name, Type;
  bool Embedded = false;
};
std::vector<PdfFontRow> PdfFonts(const std::string& pdfPath);
// What is wrong with the fonts for a printout drawn in the given face: a font of another
// face, one not embedded, or none at all; empty when nothing is.
std::string FontFaults(const std::string& pdfPath, const std::string& face);

struct PdfWord {
  int Page = 0;  // from 1
  double Left = 0, Top = 0;
  std::string Text;
};
std::vector<PdfWord> PdfWords(const std::string& pdfPath);
