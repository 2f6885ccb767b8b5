/*
 * Runs the sortuj program as a child process with its standard streams on pipes, and collects what
 * it writes and how it ends. A one-shot run sends all keys, closes stdin and drains both outputs;
 * a started process is instead fed and read step by step and then finished. Both ways share the
 * fork, the drain with its time limit and the decoding of the wait status. Output read in steps
 * piles up in the process's Out, so a later search also sees earlier text.
 */
#include "sortuj/tests/tool_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>

#include "platform/codepage.h"
#include "tests/support/tmux_session.h"

namespace {

pid_t Spawn(const std::string& dir, const std::vector<std::string>& args, const std::vector<std::string>& env,
            int& in, int& out, int& err) {
  int pin[2], pout[2], perr[2];
  if (pipe(pin) || pipe(pout) || pipe(perr)) return -1;
  std::string bin = BinDir() + "/sortuj";
  pid_t pid = fork();
  if (pid == 0) {
    // An exit code of 126 means that the directory couldn't be entered, 127 that the program
    // couldn't be started. _exit leaves out the exit handlers and buffered output copied from the
    // test process.
    if (chdir(dir.c_str()) != 0) _exit(126);
    dup2(pin[0], 0);
    dup2(pout[1], 1);
    dup2(perr[1], 2);
    // The child must not keep pin[1]: as a writer to its own stdin it would never see the end of
    // its input.
    for (int fd : {pin[0], pin[1], pout[0], pout[1], perr[0], perr[1]}) close(fd);
    // putenv keeps the pointer, not a copy; the strings last until execv, and the test's own
    // environment stays as it was.
    for (const std::string& e : env) putenv(const_cast<char*>(e.c_str()));
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(bin.c_str()));
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(bin.c_str(), argv.data());
    _exit(127);
  }
  // While the parent held the write ends of the output pipes, its reads would never come to an end
  // of file.
  close(pin[0]);
  close(pout[1]);
  close(perr[1]);
  in = pin[1];
  out = pout[0];
  err = perr[0];
  // Writing to a tool that has ended now makes write fail, which SendAll handles, instead of
  // killing the test process.
  signal(SIGPIPE, SIG_IGN);
  return pid;
}

void SendAll(int fd, const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
    if (n <= 0) return;  // the tool ended without reading them all
    done += static_cast<std::size_t>(n);
  }
}

// Sets one of the two and leaves the other at the caller's value: after signal 9 the exit code is
// still -1.
void Decode(int status, int& exitCode, int& sig) {
  if (WIFEXITED(status)) exitCode = WEXITSTATUS(status);
  else if (WIFSIGNALED(status)) sig = WTERMSIG(status);
}

// A tool that hangs is ended after this long, so that the test fails instead.
constexpr int ToolTimeLimitMs = 30000;

// Reads both pipes to their end; false when the tool had to be stopped.
bool Drain(pid_t pid, int out, int err, std::string& outText, std::string& errText) {
  pollfd fds[2] = {{out, POLLIN, 0}, {err, POLLIN, 0}};
  int open = 2;
  char buf[65536];
  auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ToolTimeLimitMs);
  while (open > 0) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    // The time left is counted from one deadline for the whole drain, so a tool that keeps writing
    // can't stretch it.
    if (left.count() <= 0 || poll(fds, 2, static_cast<int>(left.count())) == 0) {
      kill(pid, SIGKILL);
      for (pollfd& f : fds)
        if (f.fd >= 0) close(f.fd);
      return false;
    }
    for (int i = 0; i < 2; ++i) {
      // A pipe closed by its writer may report POLLHUP without POLLIN; the read that then returns
      // 0 closes it here. poll skips entries whose descriptor is -1.
      if (fds[i].fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
      ssize_t n = read(fds[i].fd, buf, sizeof buf);
      if (n > 0) {
        (i == 0 ? outText : errText).append(buf, static_cast<std::size_t>(n));
      } else {
        close(fds[i].fd);
        fds[i].fd = -1;
        --open;
      }
    }
  }
  return true;
}

}  // namespace

ToolRun RunSortuj(const std::string& dir, const std::vector<std::string>& args, const std::string& keys,
                  const std::vector<std::string>& env) {
  ToolRun run;
  int in, out, err;
  pid_t pid = Spawn(dir, args, env, in, out, err);
  if (pid < 0) return run;
  SendAll(in, keys);
  close(in);
  if (!Drain(pid, out, err, run.Out, run.Err)) run.Err += "[stopped: the tool did not end]";
  int status = 0;
  waitpid(pid, &status, 0);
  Decode(status, run.ExitCode, run.Signal);
  return run;
}

ToolProcess StartSortuj(const std::string& dir, const std::vector<std::string>& args) {
  ToolProcess p;
  int err;
  p.Pid = Spawn(dir, args, {}, p.In, p.OutFd, err);
  close(err);
  return p;
}

namespace {

// Reads what comes until `done` holds or the output ends; false on the time-out.
template <typename Done>
bool ReadOutputWhile(ToolProcess& p, int timeoutMs, Done done, bool& ended) {
  auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  char buf[4096];
  ended = false;
  // Tested before the first read, so text that is already in Out is found without waiting.
  while (!done()) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) return false;
    pollfd fd{p.OutFd, POLLIN, 0};
    if (poll(&fd, 1, static_cast<int>(left.count())) <= 0) continue;
    ssize_t n = read(p.OutFd, buf, sizeof buf);
    if (n <= 0) {
      ended = true;
      return done();
    }
    p.Out.append(buf, static_cast<std::size_t>(n));
  }
  return true;
}

}  // namespace

bool ReadOutputUntil(ToolProcess& p, std::string_view text, int timeoutMs) {
  bool ended;
  return ReadOutputWhile(p, timeoutMs, [&] { return p.Out.find(text) != std::string::npos; }, ended);
}

bool ReadOutputToEnd(ToolProcess& p, int timeoutMs) {
  bool ended = false;
  ReadOutputWhile(p, timeoutMs, [&] { return ended; }, ended);
  return ended;
}

bool StillRunning(const ToolProcess& p) {
  int status;
  return waitpid(p.Pid, &status, WNOHANG) == 0;
}

void SendKeys(ToolProcess& p, const std::string& keys) { SendAll(p.In, keys); }

int FinishTool(ToolProcess& p) {
  if (p.In >= 0) close(p.In);
  p.In = -1;
  std::string err;
  // Drain wants two descriptors, and stderr was closed at the start; /dev/null takes its place and
  // ends at once.
  int errFd = open("/dev/null", O_RDONLY);
  Drain(p.Pid, p.OutFd, errFd, p.Out, err);
  int status = 0, code = -1, sig = 0;
  waitpid(p.Pid, &status, 0);
  Decode(status, code, sig);
  return code;
}

std::string ScreenBytes(std::string_view mazovia) {
#ifdef SORTUJ_WITH_TERMINAL
  return MazoviaToUtf8(mazovia);
#else
  return std::string(mazovia);
#endif
}

std::string DataFile(std::initializer_list<std::string_view> lines) {
  std::string out;
  for (std::string_view l : lines) out.append(l).append("\r\n");
  return out;
}

std::string DataFile(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& l : lines) out.append(l).append("\r\n");
  return out;
}
