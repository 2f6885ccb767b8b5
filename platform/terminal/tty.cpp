/*
 * Finds where keys and screen output go, switches the terminal between its original and raw modes,
 * and undoes or repeats that around signals. OpenTerminal has to run first: it fills Tty, the
 * state shared by the main line and the signal handlers. The Want flags record what the program
 * asked for and the Active flags what the terminal has now, so a stop can clear the latter and a
 * continue can rebuild them from the former.
 */
#include "platform/terminal/tty.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

TerminalTty Tty;

void OpenTerminal() {
  // KeyFd ends up as the terminal or 0, so this stops a second call even when no terminal was
  // found.
  if (Tty.KeyFd >= 0) return;
  Tty.TermFd = open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
  Tty.KeysFromTerminal = isatty(0) && Tty.TermFd >= 0;
  Tty.KeyFd = Tty.KeysFromTerminal ? Tty.TermFd : 0;
  struct stat in;
  Tty.KeysFromInput = !Tty.KeysFromTerminal && fstat(0, &in) == 0 &&
                      (S_ISFIFO(in.st_mode) || S_ISREG(in.st_mode) || S_ISSOCK(in.st_mode));
  Tty.ScreenFd = Tty.TermFd >= 0 ? Tty.TermFd : 1;
  Tty.StdoutIsTerminal = isatty(1);
  if (Tty.TermFd >= 0 && tcgetattr(Tty.TermFd, &Tty.Original) == 0) {
    Tty.HaveOriginal = true;
    Tty.Raw = Tty.Original;
    // Output flags stay as found, so a newline is still translated as before.
    Tty.Raw.c_iflag &= ~static_cast<tcflag_t>(ICRNL | INLCR | IGNCR | IXON | ISTRIP);
    Tty.Raw.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO | ECHONL | IEXTEN);
    Tty.Raw.c_cc[VMIN] = 1;
    Tty.Raw.c_cc[VTIME] = 0;
  }
  int wake[2];
  // Non-blocking at both ends: a handler can't hang on a full pipe, and draining ends once the
  // pipe is empty.
  if (pipe2(wake, O_CLOEXEC | O_NONBLOCK) == 0) {
    Tty.WakeRead = wake[0];
    Tty.WakeWrite = wake[1];
  }
}

void EnterRawMode() {
  if (!Tty.HaveOriginal) return;
  Tty.WantRaw = 1;
  if (Tty.RawActive) return;
  Tty.RawActive = 1;  // first, so that a signal arriving now restores the modes
  tcsetattr(Tty.TermFd, TCSANOW, &Tty.Raw);
}

void LeaveRawMode() {
  Tty.WantRaw = 0;
  if (!Tty.RawActive) return;
  tcsetattr(Tty.TermFd, TCSANOW, &Tty.Original);
  // Cleared last: a signal before this line just sets the original modes a second time.
  Tty.RawActive = 0;
}

namespace {
void CopyBytes(char* to, std::size_t& length, std::size_t capacity, std::string_view from) {
  length = from.size() < capacity ? from.size() : capacity;
  std::memcpy(to, from.data(), length);
}
}  // namespace

void SetScreenBytes(std::string_view restore, std::string_view reenter) {
  // Handlers read the lengths: none is in use while the bytes change.
  Tty.RestoreLength = 0;
  Tty.ReenterLength = 0;
  std::size_t restoreLength = 0, reenterLength = 0;
  CopyBytes(Tty.RestoreBytes, restoreLength, sizeof Tty.RestoreBytes, restore);
  CopyBytes(Tty.ReenterBytes, reenterLength, sizeof Tty.ReenterBytes, reenter);
  // Published only after the copy; text beyond the 256-byte buffer is cut off.
  Tty.RestoreLength = restoreLength;
  Tty.ReenterLength = reenterLength;
}

void WriteAll(int fd, const char* bytes, std::size_t length) {
  while (length > 0) {
    ssize_t n = write(fd, bytes, length);
    if (n < 0) {
      if (errno == EINTR) continue;
      return;  // a terminal that is gone takes nothing more
    }
    // A write may be partial: if 4 of 10 bytes go out, the loop continues with the other 6.
    bytes += n;
    length -= static_cast<std::size_t>(n);
  }
}

void RestoreTerminalFromSignal() {
  int saved = errno;
  if (Tty.ScreenActive) {
    WriteAll(Tty.ScreenFd, Tty.RestoreBytes, Tty.RestoreLength);
    Tty.ScreenActive = 0;
  }
  // Standard output may be redirected, and then no escape bytes go into it.
  if (Tty.ColourInLine && Tty.StdoutIsTerminal) {
    WriteAll(1, "\x1b[0m", 4);
    Tty.ColourInLine = 0;
  }
  if (Tty.LineCursorHidden && Tty.StdoutIsTerminal) {
    WriteAll(1, "\x1b[?25h", 6);
    Tty.LineCursorHidden = 0;
  }
  if (Tty.RawActive) {
    tcsetattr(Tty.TermFd, TCSANOW, &Tty.Original);
    Tty.RawActive = 0;
  }
  errno = saved;
}

void ReenterTerminalFromSignal() {
  int saved = errno;
  if (Tty.WantRaw && !Tty.RawActive && Tty.HaveOriginal) {
    Tty.RawActive = 1;
    tcsetattr(Tty.TermFd, TCSANOW, &Tty.Raw);
  }
  if (Tty.WantScreen && !Tty.ScreenActive) {
    Tty.ScreenActive = 1;
    WriteAll(Tty.ScreenFd, Tty.ReenterBytes, Tty.ReenterLength);
    Tty.RepaintPending = 1;
  }
  errno = saved;
}

void SetForegroundGroup(pid_t group) {
  if (Tty.TermFd < 0) return;
  sigset_t ttou, old;
  sigemptyset(&ttou);
  sigaddset(&ttou, SIGTTOU);
  sigprocmask(SIG_BLOCK, &ttou, &old);
  tcsetpgrp(Tty.TermFd, group);
  // Puts back the caller's mask instead of unblocking, in case SIGTTOU was blocked before.
  sigprocmask(SIG_SETMASK, &old, nullptr);
}

bool InForegroundFromSignal() { return Tty.TermFd < 0 || tcgetpgrp(Tty.TermFd) == getpgrp(); }

void WakeKeyWait() {
  if (Tty.WakeWrite < 0) return;
  int saved = errno;
  char b = 1;
  ssize_t ignored = write(Tty.WakeWrite, &b, 1);  // a full pipe already wakes the wait
  (void)ignored;
  errno = saved;
}

void DrainWakePipe() {
  if (Tty.WakeRead < 0) return;
  char buf[64];
  while (read(Tty.WakeRead, buf, sizeof buf) > 0) {
  }
}
