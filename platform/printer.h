// LPT1 and the printout file: a byte stream with a ready / not-ready answer. Where LPT1
// leads is the user's setting (VELTRAX_LPT1); a file target is created or truncated.
#pragma once
#include <string>
#include <string_view>

struct PrinterStream {
  int Fd = -1;
  int Error = 0;  // DOS error number of the first failure since the last TakePrinterError
  std::string Name;
};

// Opens LPT1. A failure is kept in Error (the stream then swallows what is written).
void OpenLpt1(PrinterStream& stream);
// Opens (creating or truncating) a file as the print target, by its DOS name.
void OpenPrintFile(PrinterStream& stream, std::string_view dosName);
void WritePrinter(PrinterStream& stream, std::string_view bytes);
// The pending error (0 when none) taken and cleared.
int TakePrinterError(PrinterStream& stream);
// Ends the printout; the result is the pending error or the close's own (0: all reached
// the target).
int ClosePrinter(PrinterStream& stream);
