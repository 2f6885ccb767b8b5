// The kinds of print target behind a PrinterStream. Each kind is three procedures; the
// stream's Where is set before Open. A result is a DOS error number, 0 for success.
//
// A kind that needs the whole printout before it can deliver it (a spooled job, a
// rendered page) writes with CollectPrinterBytes and delivers in its Close.
#pragma once
#include <string_view>

#include "platform/printer/printer.h"

struct PrinterTargetKind {
  std::string_view Prefix;  // how VELTRAX_LPT1 names it ("cups:"); empty for a path
  int (*Open)(PrinterStream& stream);
  int (*Write)(PrinterStream& stream, std::string_view bytes);
  // deliver is false when the printout is abandoned: release, deliver nothing.
  int (*Close)(PrinterStream& stream, bool deliver);
};

// A path that is a device, a FIFO or anything under /dev/: opened without creating it,
// its printer status read where the driver reports one.
extern const PrinterTargetKind DevicePrinterTarget;
// The printer status byte as the port drivers report it (LPGETSTATUS): 0 when the
// printer can take a printout, else the DOS error for paper out, off line or an error.
int LptStatusError(int status);
// A plain file: created or truncated at the start of each printout, synced at its end.
extern const PrinterTargetKind FilePrinterTarget;
// "cups:QUEUE": a raw job, the bytes untouched.
extern const PrinterTargetKind CupsPrinterTarget;
// "pdf:FILE": the printout drawn as PDF pages into the file (replaced whole) at its close.
extern const PrinterTargetKind PdfFilePrinterTarget;
// "pdf-cups:QUEUE": the same pages as an ordinary PDF job on a CUPS queue.
extern const PrinterTargetKind PdfCupsPrinterTarget;

int CollectPrinterBytes(PrinterStream& stream, std::string_view bytes);
