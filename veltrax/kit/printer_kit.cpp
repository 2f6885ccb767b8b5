/*
 * Carries a printout from opening to close over the platform's printer stream. The results of
 * opening and writing are not looked at on the spot: an error waits in the stream until
 * CheckPrinterReady or ClosePrintTarget asks for it, and both then show the same box and return
 * false. The control strings are only chosen here; callers put them into the bytes they print.
 */
#include "veltrax/kit/printer_kit.h"

#include "platform/codepage.h"
#include "platform/keyboard.h"
#include "veltrax/kit/screen_kit.h"

void ShowPrintErrorBox(std::string_view text) {
  DrawMessageBox(10, 10, 68, 12, BoxKind::Error, text);
  WaitAndDropKey();
  ClearWorkArea();
}

namespace {

void ShowPrintError() { ShowPrintErrorBox("  Bląd w druku. Sprawdż czy drukarka jest przygotowana."_mz); }

}  // namespace

PrinterControls SelectPrinterControls(std::string_view printerName) {
  PrinterControls c;
  if (printerName == "STAR LC-15" || printerName == "STAR LC-20") {
    c.TitleOn = "\x1bh1";
    c.BodyOn = "\x1bh0";
    c.UnderlineOn = "\x1b-1";
    c.UnderlineOff = "\x1b-0";
    c.CondensedOn = "\x1b\x0f";
    c.CondensedOff = "\x12";
    c.PageEnd = "\x0c";
    c.FormFeed = "\x0c";
  } else if (printerName == "EPSON LX-300" || printerName == "EPSON FX-1170") {
    c.PrintStart = "\x1bW1";
    c.TitleOn = "\x1bP\x12";
    c.BodyOn = "\x1bM\x0f";
    c.UnderlineOn = "\x1b-1";
    c.UnderlineOff = "\x1b-0";
    c.CondensedOn = "\x1bW0\x1b\x0f";
    // CondensedOn sends ESC W0, which undoes the ESC W1 of PrintStart, so leaving condensed print
    // has to send PrintStart and BodyOn again.
    c.CondensedOff = c.PrintStart + "\x12" + c.BodyOn;
    c.LeftMargin = "     ";
    c.PageEnd = "\x1bW0\x0c";
    c.FormFeed = "\x0c";
  }
  return c;
}

void OpenPrintTarget(PrintTarget& target, std::string_view name) {
  // The match is exact: any name other than LPT1 is opened as a file.
  if (name == "LPT1") OpenLpt1(target.Stream);
  else OpenPrintFile(target.Stream, name);
}

void PrintText(PrintTarget& target, std::string_view bytes) { WritePrinter(target.Stream, bytes); }

void PrintLine(PrintTarget& target, std::string_view bytes) {
  WritePrinter(target.Stream, bytes);
  WritePrinter(target.Stream, "\r\n");
}

bool CheckPrinterReady(PrintTarget& target) {
  if (TakePrinterError(target.Stream) == 0) return true;
  AbandonPrinter(target.Stream);  // the printout stops here: nothing of it is delivered
  ShowPrintError();
  return false;
}

bool ClosePrintTarget(PrintTarget& target) {
  if (ClosePrinter(target.Stream) == 0) return true;
  ShowPrintError();
  return false;
}


std::string PadRight(std::string_view text, std::size_t width) {
  std::string cell(text);
  // The test also keeps the unsigned subtraction from wrapping when the text is longer than the
  // cell.
  if (cell.size() < width) cell.append(width - cell.size(), ' ');
  return cell;
}

std::string RuleLine(std::size_t width) {
  constexpr std::string_view dash = "─"_mz;
  // One byte per dash makes the width in bytes equal the width in columns.
  static_assert(dash.size() == 1);
  return std::string(width, dash[0]);
}

void ShowPrintedMessage(std::string_view text, int boxRight) {
  DrawMessageBox(10, 10, boxRight, 12, BoxKind::Confirmation, text);
  WaitAndDropKey();
}
