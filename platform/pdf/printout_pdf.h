// A printer byte stream (the bytes LPT1 or the file WYDRUK receives, control sequences of
// the four printer models included) drawn as a dot-matrix printer would put it on paper:
// A4 pages in a fixed-pitch font, for printers that don't speak the models' language.
#pragma once
#include <string>
#include <string_view>

enum class PdfFailure {
  None,
  EmptyStream,       // not a byte
  NotPrinterStream,  // binary data: a NUL byte outside a command, which no printout holds
  NothingPrinted,    // not one character puts ink on paper
  NoSuchPage,        // a picture asked of a page the printout doesn't have
  NoFont,            // no fixed-pitch face with the code page's characters (fonts-dejavu-core)
  Drawing,           // cairo could not make the pages
  Writing,           // the PDF or PNG could not be written
};

struct PdfResult {
  PdfFailure Failure = PdfFailure::None;
  int Errno = 0;               // Writing: the system's reason
  long long ForeignByteAt = -1;  // NotPrinterStream: where that byte stands
  std::string CairoStatus;     // Drawing: cairo's word for it
  int Pages = 0;               // pages drawn
};

// The PDF in memory (for a print queue, say).
PdfResult RenderPrintoutPdf(std::string_view stream, std::string& pdf);
// The PDF to an open descriptor (a pipe to a spooler, say), which stays open.
PdfResult WritePrintoutPdfToFd(std::string_view stream, int fd);
// The PDF to a file: written beside it and renamed into place, so the name never shows a
// half-written PDF; on any failure what stood under the name stays.
PdfResult WritePrintoutPdfFile(std::string_view stream, const std::string& hostPath);
// One page (counted from 1) as a PNG picture, written the same safe way.
PdfResult WritePrintoutPng(std::string_view stream, int page, double dotsPerInch, const std::string& hostPath);

// What went wrong, as a sentence for the user (UTF-8); empty for no failure.
std::string PdfFailureText(const PdfResult& result);
