// The print targets for printers that don't understand the models' control sequences:
// the printout drawn as PDF pages at its close, into a file or as a job on a CUPS queue.
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/dos_errors.h"
#include "platform/pdf/printout_pdf.h"
#include "platform/printer/printer_cups.h"
#include "platform/printer/printer_target.h"

namespace {

int PdfError(const PdfResult& result) {
  if (result.Failure == PdfFailure::None) return 0;
  if (result.Failure == PdfFailure::Writing && result.Errno) return DosErrorFromErrno(result.Errno);
  return DosDeviceWriteFault;
}

// The file is written only at the close; a place it can't be written to is "not ready"
// after the title line already, as for any other printer.
int OpenPdfFile(PrinterStream& stream) {
  if (stream.Where.empty()) return DosFileNotFound;
  const std::string::size_type slash = stream.Where.rfind('/');
  const std::string dir = slash == std::string::npos ? "." : slash == 0 ? "/" : stream.Where.substr(0, slash);
  struct stat st {};
  if (stat(dir.c_str(), &st) != 0) return DosErrorFromErrno(errno);
  if (!S_ISDIR(st.st_mode)) return DosPathNotFound;
  if (access(dir.c_str(), W_OK | X_OK) != 0) return DosErrorFromErrno(errno);
  if (stat(stream.Where.c_str(), &st) == 0 && (!S_ISREG(st.st_mode) || access(stream.Where.c_str(), W_OK) != 0))
    return DosAccessDenied;
  return 0;
}

int ClosePdfFile(PrinterStream& stream, bool deliver) {
  return deliver ? PdfError(WritePrintoutPdfFile(stream.Collected, stream.Where)) : 0;
}

int ClosePdfCups(PrinterStream& stream, bool deliver) {
  int err = 0;
  if (deliver) {
    std::string pdf;
    err = PdfError(RenderPrintoutPdf(stream.Collected, pdf));
    if (err == 0) err = SubmitCupsJob(stream, pdf, "application/pdf");
  }
  stream.Session.reset();
  return err;
}

}  // namespace

const PrinterTargetKind PdfFilePrinterTarget{"pdf:", OpenPdfFile, CollectPrinterBytes, ClosePdfFile};
const PrinterTargetKind PdfCupsPrinterTarget{"pdf-cups:", OpenCupsQueue, CollectPrinterBytes, ClosePdfCups};
