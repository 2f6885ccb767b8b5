// LPT1 and the printout file: a byte stream with a ready / not-ready answer.
//
// Where LPT1 leads is the user's setting: VELTRAX_LPT1 names a device ("/dev/usb/lp0"),
// a plain file, "cups:QUEUE" for a raw job on a CUPS queue, or "pdf:FILE" and
// "pdf-cups:QUEUE" for the printout drawn as PDF pages. Without it, printouts go to the
// default CUPS destination where a CUPS server answers, else to /dev/lp0.
#pragma once
#include <memory>
#include <string>
#include <string_view>

struct PrinterTargetKind;

struct PrinterStream {
  std::string Name;   // what the program calls it: "LPT1", "WYDRUK"
  std::string Where;  // where its bytes go: a path, or a queue for the spooling kinds
  const PrinterTargetKind* Kind = nullptr;
  int Fd = -1;
  int Error = 0;  // DOS error number of the first failure since the last TakePrinterError
  bool Failed = false;  // a failure was seen since the open: the printout is lost
  std::string Collected;  // the bytes of a target that sends them all at its close
  std::shared_ptr<void> Session;  // a target kind's own connection or state
};

// How long a printer may keep the program waiting. A device that takes no byte for
// StallMs is not ready (a switched-off printer must not hang the program); a CUPS
// server that doesn't answer within ServerMs is not ready.
struct PrinterTimeoutsRecord {
  int StallMs = 10000;
  int ServerMs = 3000;
};
extern PrinterTimeoutsRecord PrinterTimeouts;

// Where LPT1 leads now: VELTRAX_LPT1, else "cups:" and the default destination of a
// CUPS server that answers, else "/dev/lp0".
std::string Lpt1Destination();

// Opens LPT1. A failure is kept in Error (the stream then swallows what is written).
void OpenLpt1(PrinterStream& stream);
// Opens (creating or truncating) a file as the print target, by its DOS name.
void OpenPrintFile(PrinterStream& stream, std::string_view dosName);
// Opens a target named the way VELTRAX_LPT1 names one.
void OpenPrinterTarget(PrinterStream& stream, std::string_view name, const std::string& where);
void WritePrinter(PrinterStream& stream, std::string_view bytes);
// The pending error (0 when none) taken and cleared.
int TakePrinterError(PrinterStream& stream);
// Ends the printout; the result is 0 when everything written since the open reached the
// target, else the DOS error of the first failure (one already taken counts too: the
// printout did not arrive whole) or of the delivery itself.
int ClosePrinter(PrinterStream& stream);
// Drops a printout that stopped half-way: nothing more is delivered (a spooled job is
// never submitted).
void AbandonPrinter(PrinterStream& stream);
