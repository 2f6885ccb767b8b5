/*
 * Routes a printout to one of several target kinds, each a table of open, write and close
 * functions. The target's name picks the kind, Open binds it to the stream, and writes and the
 * close then go through that binding. Error can be taken and cleared, while Failed lasts until the
 * stream is closed or abandoned.
 */
#include "platform/printer/printer.h"

#include <sys/stat.h>

#include "platform/dos.h"
#include "platform/printer/printer_cups.h"
#include "platform/printer/printer_target.h"

PrinterTimeoutsRecord PrinterTimeouts;

namespace {

// The kinds VELTRAX_LPT1 names by a prefix; anything else is a path.
const PrinterTargetKind* const PrefixedKinds[] = {&CupsPrinterTarget, &PdfFilePrinterTarget, &PdfCupsPrinterTarget};

// A device node that is missing (a printer unplugged) must not become a plain file in
// /dev that swallows the printouts, so nothing under /dev/ is ever created.
const PrinterTargetKind& PathKind(const std::string& path) {
  // A path that doesn't exist counts as a plain file to be created, while an existing pipe or
  // other special file is handled as a device.
  struct stat st {};
  if (path.rfind("/dev/", 0) == 0) return DevicePrinterTarget;
  if (stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) return DevicePrinterTarget;
  return FilePrinterTarget;
}

void Open(PrinterStream& stream, std::string_view name, const PrinterTargetKind& kind, std::string where) {
  // Forgets any earlier descriptor or session state, so a stream in use must be closed or
  // abandoned first.
  stream = PrinterStream{};
  stream.Name = std::string(name);
  stream.Where = std::move(where);
  stream.Kind = &kind;
  // The kind's open function reads Where from the stream, so the fields are filled in before this
  // call.
  stream.Error = kind.Open(stream);
  stream.Failed = stream.Error != 0;
}

}  // namespace

std::string Lpt1Destination() {
  const auto target = GetEnv("VELTRAX_LPT1");
  if (target && !target->empty()) return *target;
  if (const auto queue = DefaultCupsQueue()) return std::string(CupsPrinterTarget.Prefix) + *queue;
  return "/dev/lp0";
}

void OpenPrinterTarget(PrinterStream& stream, std::string_view name, const std::string& where) {
  // "cups:LASER" picks the CUPS kind and leaves "LASER" as Where.
  for (const PrinterTargetKind* kind : PrefixedKinds)
    if (where.rfind(kind->Prefix, 0) == 0) return Open(stream, name, *kind, where.substr(kind->Prefix.size()));
  Open(stream, name, PathKind(where), where);
}

void OpenLpt1(PrinterStream& stream) { OpenPrinterTarget(stream, "LPT1", Lpt1Destination()); }

void OpenPrintFile(PrinterStream& stream, std::string_view dosName) {
  Open(stream, dosName, FilePrinterTarget, HostPathForWrite(dosName));
}

void WritePrinter(PrinterStream& stream, std::string_view bytes) {
  if (!stream.Kind || stream.Failed || bytes.empty()) return;
  if (const int err = stream.Kind->Write(stream, bytes)) {
    stream.Error = err;
    stream.Failed = true;
  }
}

int TakePrinterError(PrinterStream& stream) {
  const int err = stream.Error;
  stream.Error = 0;
  return err;
}

int ClosePrinter(PrinterStream& stream) {
  int err = stream.Error;
  // The caller has already taken the error, yet the lost printout must not end with 0.
  if (stream.Failed && err == 0) err = DosDeviceWriteFault;
  if (stream.Kind) {
    const int closed = stream.Kind->Close(stream, !stream.Failed);
    if (err == 0) err = closed;
  }
  stream = PrinterStream{};
  return err;
}

void AbandonPrinter(PrinterStream& stream) {
  if (stream.Kind) stream.Kind->Close(stream, false);
  stream = PrinterStream{};
}

// Sends nothing, so it can't fail; the kind's close function must deliver Collected.
int CollectPrinterBytes(PrinterStream& stream, std::string_view bytes) {
  stream.Collected.append(bytes);
  return 0;
}
