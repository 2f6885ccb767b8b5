// VELTRAX in a pseudo-terminal of 80 x 25: the bytes it writes for one move of the bar's
// highlight, and the processor time it uses while it waits on the bar.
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

double CpuSeconds(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
  std::string s((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::size_t close = s.rfind(')');
  if (close == std::string::npos) return 0;
  // Fields after the name: state is field 3; utime and stime are fields 14 and 15.
  std::size_t at = close + 2;
  long long utime = 0, stime = 0;
  for (int field = 3; field <= 15; ++field) {
    std::size_t next = s.find(' ', at);
    if (field == 14) utime = std::atoll(s.c_str() + at);
    if (field == 15) stime = std::atoll(s.c_str() + at);
    at = next + 1;
  }
  return static_cast<double>(utime + stime) / static_cast<double>(sysconf(_SC_CLK_TCK));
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
    cfg << "100011111100\r\n0\r\n7\r\n22\r\n";  // no saver, so that the idle wait is a pure wait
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
