// The coloured clock (the end menu's) in a pseudo-terminal of 80 x 25 on the real clock:
// the processor time it uses, the frames it sends a second and their size. A second run
// shows the same for a terminal with sixel pixels, for comparison.
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <string>

#include "bench/cpu_seconds.h"
#include "platform/console.h"
#include "platform/keyboard.h"
#include "platform/terminal/terminal.h"
#include "platform/terminal/terminal_graphics.h"
#include "veltrax/shell/clock_screen.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Counts {
  std::size_t Bytes = 0;
  int Frames = 0;
  int MostInOneSecond = 0;
};

// Reads the terminal's output for the given time, counting the frames (each is one
// synchronised update) and the most that arrived within any one second.
Counts Watch(int fd, double seconds) {
  static const std::string mark = "\x1b[?2026h";
  Counts c;
  std::string tail;
  std::deque<Clock::time_point> lastSecond;
  const auto end = Clock::now() + std::chrono::duration<double>(seconds);
  char buf[65536];
  while (Clock::now() < end) {
    pollfd p{fd, POLLIN, 0};
    int left = static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now()).count());
    if (poll(&p, 1, left > 0 ? left : 0) <= 0) continue;
    ssize_t n = read(fd, buf, sizeof buf);
    if (n <= 0) break;
    c.Bytes += static_cast<std::size_t>(n);
    std::string chunk = tail + std::string(buf, static_cast<std::size_t>(n));
    for (std::size_t at = chunk.find(mark); at != std::string::npos; at = chunk.find(mark, at + 1)) {
      ++c.Frames;
      const auto now = Clock::now();
      lastSecond.push_back(now);
      while (now - lastSecond.front() >= std::chrono::seconds(1)) lastSecond.pop_front();
      c.MostInOneSecond = std::max(c.MostInOneSecond, static_cast<int>(lastSecond.size()));
    }
    tail = chunk.size() >= mark.size() ? chunk.substr(chunk.size() - mark.size() + 1) : chunk;
  }
  return c;
}

// Runs the clock in a new pseudo-terminal; false when it didn't behave.
bool Measure(const char* name, const char* term, winsize ws, double seconds, bool withTarget) {
  int master = -1;
  pid_t pid = forkpty(&master, nullptr, nullptr, &ws);
  if (pid < 0) return false;
  if (pid == 0) {
    setenv("TERM", term, 1);
    unsetenv("COLORTERM");
    unsetenv("TMUX");
    InstallTerminal();
    InstallTerminalGraphics();
    EnterTextMode();
    RunClock(1, ".");
    std::_Exit(KeyPressed() ? 0 : 3);
  }
  Watch(master, 1.0);  // the first, whole frame and the start
  const double before = CpuSeconds(pid);
  const auto t0 = Clock::now();
  const Counts c = Watch(master, seconds);
  const double wall = std::chrono::duration<double>(Clock::now() - t0).count();
  const double used = CpuSeconds(pid) - before;
  bool ok = write(master, "x", 1) == 1;
  Watch(master, 0.3);
  int status = 0;
  if (waitpid(pid, &status, WNOHANG) == 0) {
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
    ok = false;
  }
  close(master);
  ok = ok && WIFEXITED(status) && WEXITSTATUS(status) == 0;
  const double percent = 100.0 * used / wall;
  std::printf("clock in colour, %s: %.2f %% of one core over %.1f s%s; %.1f frames a second, "
              "at most %d in one second (target <= 10); %.0f bytes a frame\n",
              name, percent, wall, withTarget ? " (target < 5 %)" : "", c.Frames / wall,
              c.MostInOneSecond, c.Frames ? static_cast<double>(c.Bytes) / c.Frames : 0.0);
  if (!ok) std::fprintf(stderr, "the clock did not end with its key\n");
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  const double seconds = argc > 1 ? std::atof(argv[1]) : 5.0;
  bool ok = Measure("80 x 25 symbol cells", "xterm-256color", winsize{25, 80, 0, 0}, seconds, true);
  ok = Measure("80 x 25 sixel pixels (800 x 500)", "foot", winsize{25, 80, 800, 500}, seconds, false) && ok;
  return ok ? 0 : 1;
}
