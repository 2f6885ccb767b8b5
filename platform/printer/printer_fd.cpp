// The print targets that are a file descriptor: a printer device (or a FIFO) and a
// plain file.
#include <fcntl.h>
#include <linux/lp.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>

#include "platform/dos_errors.h"
#include "platform/printer/printer_target.h"
#include "platform/printer/sigpipe_hold.h"
#include "platform/sysio.h"

namespace {

using Clock = std::chrono::steady_clock;

// The parallel port driver has no poll of its own and calls itself writable while it
// still refuses bytes; after such an answer the next try waits this long.
constexpr int RetryAfterFalseReadyMs = 50;

int Remaining(Clock::time_point deadline) {
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
  return static_cast<int>(std::max<long long>(left, 0));
}

// Non-blocking writes with a deadline that each byte taken moves on: a printer that
// stops taking bytes fails the printout after StallMs instead of hanging the program.
int WriteFd(PrinterStream& stream, std::string_view bytes) {
  const SigpipeHold hold = HoldSigpipe();
  Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(PrinterTimeouts.StallMs);
  bool saidReady = false;
  int err = 0;
  while (!bytes.empty() && err == 0) {
    const ssize_t n = SysWrite(stream.Fd, bytes.data(), bytes.size());
    if (n > 0) {
      bytes.remove_prefix(static_cast<std::size_t>(n));
      deadline = Clock::now() + std::chrono::milliseconds(PrinterTimeouts.StallMs);
      saidReady = false;
    } else if (n < 0 && errno == EINTR) {
      continue;
    } else if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      const int left = Remaining(deadline);
      if (left == 0) {
        err = DosDeviceWriteFault;
      } else if (saidReady) {
        poll(nullptr, 0, std::min(left, RetryAfterFalseReadyMs));
        saidReady = false;
      } else {
        pollfd p{stream.Fd, POLLOUT, 0};
        const int r = poll(&p, 1, left);
        if (r > 0) saidReady = true;
        else if (r == 0) err = DosDeviceWriteFault;
        else if (errno != EINTR) err = DosErrorFromErrno(errno);
      }
    } else {
      err = n < 0 ? DosErrorFromErrno(errno) : DosDeviceWriteFault;
    }
  }
  ReleaseSigpipe(hold);
  return err;
}

int CloseFd(PrinterStream& stream, bool) {
  if (stream.Fd < 0) return 0;
  const int r = close(stream.Fd);
  stream.Fd = -1;
  return r == 0 || errno == EINTR ? 0 : DosErrorFromErrno(errno);
}

int OpenFd(PrinterStream& stream, int flags) {
  // Non-blocking, so that a FIFO nobody reads is refused at once instead of hanging here.
  stream.Fd = SysOpen(stream.Where.c_str(), O_WRONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC | flags, 0666);
  return stream.Fd < 0 ? DosErrorFromErrno(errno) : 0;
}

int OpenDevice(PrinterStream& stream) {
  if (const int err = OpenFd(stream, 0)) return err;
  struct stat st {};
  int status = 0;
  if (fstat(stream.Fd, &st) == 0 && S_ISCHR(st.st_mode) && ioctl(stream.Fd, LPGETSTATUS, &status) == 0) {
    if (const int err = LptStatusError(status)) {
      CloseFd(stream, false);
      return err;
    }
  }
  return 0;
}

int OpenFile(PrinterStream& stream) { return OpenFd(stream, O_CREAT | O_TRUNC); }

// The printout counts as printed only once the disk holds it: a write the disk takes
// back later (a failing disk, a share out of space) is reported here, not lost unseen.
int CloseFile(PrinterStream& stream, bool deliver) {
  const int synced = deliver && stream.Fd >= 0 && SysFsync(stream.Fd) != 0 ? DosErrorFromErrno(errno) : 0;
  const int closed = CloseFd(stream, deliver);
  return synced ? synced : closed;
}

}  // namespace

int LptStatusError(int status) {
  if (status & LP_POUTPA) return DosPrinterOutOfPaper;
  if (!(status & LP_PSELECD)) return DosDriveNotReady;  // off line
  if (!(status & LP_PERRORP)) return DosDeviceWriteFault;
  return 0;
}

const PrinterTargetKind DevicePrinterTarget{"", OpenDevice, WriteFd, CloseFd};
const PrinterTargetKind FilePrinterTarget{"", OpenFile, WriteFd, CloseFile};
