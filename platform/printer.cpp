/*
 * Sends printouts straight to a file descriptor, either the LPT1 target or a named file. Both
 * openers reset the stream and share one open call. The first failure stays in Error and makes
 * later writes do nothing until TakePrinterError clears it, after which writing goes on.
 */
#include "platform/printer.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "platform/dos.h"
#include "platform/sysio.h"

namespace {

void OpenPath(PrinterStream& stream, const std::string& path) {
  stream.Fd = SysOpen(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOCTTY | O_CLOEXEC, 0666);
  stream.Error = stream.Fd < 0 ? DosErrorFromErrno(errno) : 0;
}

}  // namespace

void OpenLpt1(PrinterStream& stream) {
  stream = PrinterStream{};
  stream.Name = "LPT1";
  const auto target = GetEnv("VELTRAX_LPT1");
  OpenPath(stream, target && !target->empty() ? *target : std::string("/dev/lp0"));
}

void OpenPrintFile(PrinterStream& stream, std::string_view dosName) {
  stream = PrinterStream{};
  stream.Name = std::string(dosName);
  OpenPath(stream, HostPathForWrite(dosName));
}

void WritePrinter(PrinterStream& stream, std::string_view bytes) {
  if (stream.Fd < 0 || stream.Error) return;
  while (!bytes.empty()) {
    const ssize_t n = SysWrite(stream.Fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // A write that takes no bytes counts as an error, or the loop would spin forever.
      stream.Error = n < 0 ? DosErrorFromErrno(errno) : 101;
      return;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
}

int TakePrinterError(PrinterStream& stream) {
  const int err = stream.Error;
  stream.Error = 0;
  return err;
}

int ClosePrinter(PrinterStream& stream) {
  int err = stream.Error;
  // The descriptor is closed even after a failure, but an earlier error outranks the one from
  // close.
  if (stream.Fd >= 0 && close(stream.Fd) != 0 && err == 0) err = DosErrorFromErrno(errno);
  stream.Fd = -1;
  stream.Error = 0;
  return err;
}
