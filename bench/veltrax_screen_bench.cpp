// VELTRAX in a pseudo-terminal of 80 x 25: the bytes it writes for one move of the bar's
// highlight, for one Down in the goods lines editor with 15 lines and for one step of the
// transfer-term dialog, and the processor time it uses while it waits on the bar.
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <climits>
#include <string>

#include "bench/cpu_seconds.h"

namespace {

// Reads what the program writes until it has been quiet for quietMs.
std::string Drain(int fd, int quietMs) {
  std::string out;
  char buf[8192];
  for (;;) {
    pollfd p{fd, POLLIN, 0};
    if (poll(&p, 1, quietMs) <= 0) return out;
    ssize_t n = read(fd, buf, sizeof buf);
    if (n <= 0) return out;
    out.append(buf, static_cast<std::size_t>(n));
  }
}

bool Send(int fd, const std::string& keys) {
  return write(fd, keys.data(), keys.size()) == static_cast<ssize_t>(keys.size());
}

// The bytes written in answer to one key, averaged over `times` presses.
double BytesPerKey(int fd, const std::string& key, int times) {
  std::size_t bytes = 0;
  for (int i = 0; i < times; ++i) {
    if (!Send(fd, key)) break;
    bytes += Drain(fd, 150).size();
  }
  return static_cast<double>(bytes) / times;
}

constexpr const char* Down = "\x1b[B";
constexpr const char* Up = "\x1b[A";

// From the bar's first item: the invoice, its goods lines filled with 15 typed lines;
// then one Down at a time in selection mode. Then the buyer form's transfer-term dialog.
bool MeasureInvoiceScreens(int master) {
  std::string keys = "\x1b[C\x1b[C\x1b[C\x1b[C\r";  // " Faktura "
  for (int i = 0; i < 5; ++i) keys += Down;
  keys += "\r";  // the goods lines
  if (!Send(master, keys)) return false;
  Drain(master, 300);
  std::string typed;
  for (int line = 1; line <= 15; ++line) {
    if (!Send(master, "\rTowar\r25.73\r1\r10.00\r\r")) return false;
    typed += Drain(master, 150);
  }
  if (typed.find("Towar") == std::string::npos) return false;
  Send(master, Down);  // the first arrow selects line 15
  Drain(master, 150);
  for (int i = 0; i < 7; ++i) Send(master, Up);
  Drain(master, 300);
  std::printf("bytes written per Down in the goods lines editor with 15 lines: %.1f (target < 200)\n",
              BytesPerKey(master, Down, 7));

  keys = "\x1b\x1b";  // out of selection mode, out of the editor: the invoice, on its item 7
  for (int i = 0; i < 5; ++i) keys += Up;
  keys += "\rp";  // the buyer form, the dialog
  if (!Send(master, keys)) return false;
  if (Drain(master, 300).find("przelewem") == std::string::npos) return false;
  std::printf("bytes written per step of the transfer-term dialog: %.1f (target < 200)\n",
              BytesPerKey(master, Up, 10));
  Send(master, "\r\x1b\x1b");  // the dialog, the form, the invoice: back on the bar
  Drain(master, 300);
  Send(master, "\x1b[D\x1b[D\x1b[D\x1b[D");  // to the first item again
  Drain(master, 300);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  std::string bin = argc > 1 ? argv[1] : "build/bin";
  if (char* full = realpath(bin.c_str(), nullptr)) {
    bin = full;
    free(full);
  }
  int idleSeconds = argc > 2 ? std::atoi(argv[2]) : 10;
  char dir[] = "/tmp/veltrax-bench-XXXXXX";
  if (!mkdtemp(dir)) return 1;
  {
    std::ofstream cfg(std::string(dir) + "/VELTRAX.CFG", std::ios::binary);
    cfg << "000011111100\r\n0\r\n7\r\n22\r\n";  // no title, no saver: the idle wait is a pure wait
  }
  winsize ws{25, 80, 0, 0};
  int master = -1;
  pid_t pid = forkpty(&master, nullptr, nullptr, &ws);
  if (pid == 0) {
    if (chdir(dir) != 0) _exit(127);
    setenv("TERM", "xterm-256color", 1);
    unsetenv("COLORTERM");
    std::string exe = bin + "/veltrax";
    execl(exe.c_str(), exe.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  std::string start = Drain(master, 500);
  if (start.find("Koniec") == std::string::npos) {
    std::fprintf(stderr, "veltrax did not show its menu bar: %zu bytes\n", start.size());
    kill(pid, SIGKILL);
    return 1;
  }
  const int moves = 14;
  std::size_t bytes = 0;
  for (int i = 0; i < moves; ++i) {
    if (write(master, "\x1b[C", 3) != 3) break;
    bytes += Drain(master, 150).size();
  }
  std::printf("bytes written per highlight move on the bar: %.1f (target < 200)\n",
              static_cast<double>(bytes) / moves);
  if (!MeasureInvoiceScreens(master)) {
    std::fprintf(stderr, "veltrax did not take the invoice's keys\n");
    kill(pid, SIGKILL);
    return 1;
  }

  // A new size makes the program send its whole screen again (the bar screen, nothing open).
  winsize larger{30, 100, 0, 0};
  ioctl(master, TIOCSWINSZ, &larger);
  std::size_t repaint = Drain(master, 300).size();
  std::printf("bytes of a full repaint of the bar screen: %zu (target < 1024)\n", repaint);

  double before = CpuSeconds(pid);
  auto t0 = std::chrono::steady_clock::now();
  Drain(master, idleSeconds * 1000);
  double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  double used = CpuSeconds(pid) - before;
  std::printf("processor time waiting on the bar for %.1f s: %.3f s = %.2f %% of one core (target < 1 %%)\n",
              wall, used, 100.0 * used / wall);

  if (write(master, "\x1b\x1b", 2) != 2) kill(pid, SIGTERM);
  Drain(master, 300);
  int status = 0;
  waitpid(pid, &status, 0);
  std::string cleanup = std::string("rm -rf ") + dir;
  if (std::system(cleanup.c_str()) != 0) return 1;
  return 0;
}
