// What both printouts (the invoice or bill, the transfer order) stand on: the control
// strings of the printer model, the print target "LPT1" or "WYDRUK", the ready test after
// a title line, and the boxes that tell the user how the printout went.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

#include "platform/printer/printer.h"

struct PrinterControls {
  std::string PrintStart, TitleOn, BodyOn, UnderlineOn, UnderlineOff, CondensedOn,
      CondensedOff, LeftMargin, PageEnd, FormFeed;
};

// The strings of the named model; every slot empty for a name that is none of the four.
PrinterControls SelectPrinterControls(std::string_view printerName);

// One printout on its way.
struct PrintTarget {
  PrinterStream Stream;
};

// Opens "LPT1" (the printer) or "WYDRUK" (a file in the current directory, created or
// overwritten). An error in opening is kept for the next CheckPrinterReady.
void OpenPrintTarget(PrintTarget& target, std::string_view name);
void PrintText(PrintTarget& target, std::string_view bytes);
// The bytes and CR LF.
void PrintLine(PrintTarget& target, std::string_view bytes = {});
// Takes and clears the pending error of the target; on an error the printout is dropped
// (nothing more of it reaches the target, a spooled job is never submitted), the print
// error box is shown, a key waited for, and the result is false: the caller stops.
bool CheckPrinterReady(PrintTarget& target);
// Ends the printout. A failure since the last ready test (or in the close itself) gets
// the print error box and false: a printout that did not reach its target is never
// confirmed.
bool ClosePrintTarget(PrintTarget& target);
// A printout's cell: the text followed by blanks up to `width`; a longer text is kept
// whole (the columns behind it then shift).
std::string PadRight(std::string_view text, std::size_t width);
// A run of `width` '─', the printouts' rules.
std::string RuleLine(std::size_t width);
// The print error box (light red on red, rows 10-12) with its text; a key, then the work
// area is cleared. Also what other reports about a printout use.
void ShowPrintErrorBox(std::string_view text);
// The confirmation box after a printout sent to LPT1.
void ShowPrintedMessage(std::string_view text, int boxRight);
