// Printer streams made by hand the way the printouts make them: the bytes of the title,
// captions, tables and boxes with each model's control strings, and, beside them, the
// text each printed line must show.
#pragma once
#include <string>
#include <string_view>
#include <vector>

struct ModelControls {
  std::string_view PrintStart, TitleOn, BodyOn, UnderlineOn, UnderlineOff, CondensedOn, CondensedOff,
      LeftMargin, PageEnd, FormFeed;
};

extern const ModelControls StarModel;
extern const ModelControls EpsonModel;
extern const ModelControls NoModel;

struct Printout {
  std::string Bytes;
  // Page by page, the UTF-8 text of every line that has ink, margin blanks included.
  std::vector<std::vector<std::string>> Pages;
};

// The other way round, for a stream the program made: the inked lines of each page, read
// by taking the model's own control strings out and parting the rest at CR LF and at
// form feeds.
std::vector<std::vector<std::string>> PrintedPages(std::string_view stream, const ModelControls& model);

Printout BillPrintout(const ModelControls& model);
Printout VatInvoicePrintout(const ModelControls& model);
Printout TransferOrderPrintout(const ModelControls& model);
