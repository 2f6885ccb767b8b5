/*
 * Runs ordan2 as a child process in a given directory and gathers its two output streams, its exit
 * code and the signal that ended it. RunOrdan2In starts and finishes in one go; a test that must
 * look at a run midway calls StartOrdan2In, then StillRunningAfter, and FinishRun last, since that
 * closes the pipes and reaps the child. Scratch directories are noted in one static list and
 * removed when the test program ends.
 */
#include "ordan2/tests/tool_run.h"

#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>

#include "platform/codepage.h"
#include "tests/support/tmux_session.h"

namespace {

// The monotonic clock keeps deadlines right when the system time is changed.
long long NowMs() {
  timespec ts;
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<long long>(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
}

// Only the parent returns, with the child's pid or -1 when fork failed. The child leaves through
// execv or _exit; a plain exit would run the static destructors and delete the parent's scratch
// directories. Its codes 125, 126 and 127 stand for a failed change of user, of directory, and a
// failed exec.
int Spawn(const std::string& dir, const std::vector<std::string>& args,
          const std::vector<std::string>& env, int asUid, int outFd, int errFd) {
  std::string program = BinDir() + "/ordan2";
  pid_t pid = fork();
  if (pid != 0) return pid;
  // Groups go first: once setuid has given up root, they can no longer be changed.
  if (asUid >= 0 && (setgroups(0, nullptr) != 0 || setgid(static_cast<gid_t>(asUid)) != 0 || setuid(static_cast<uid_t>(asUid)) != 0))
    _exit(125);
  if (chdir(dir.c_str()) != 0) _exit(126);
  // putenv keeps the pointer instead of copying, so the strings must live until execv.
  for (const std::string& e : env) putenv(const_cast<char*>(e.c_str()));
  int devNull = open("/dev/null", O_RDONLY);
  dup2(devNull, 0);
  if (outFd >= 0) dup2(outFd, 1);
  if (errFd >= 0) dup2(errFd, 2);
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(program.c_str()));
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  execv(program.c_str(), argv.data());
  _exit(127);
}

// Sets only the value that applies; the other keeps its default, -1 for the code or 0 for the
// signal.
void Decode(int status, int& exitCode, int& signal) {
  if (WIFEXITED(status)) exitCode = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) signal = WTERMSIG(status);
}

}  // namespace

StartedRun StartOrdan2In(const std::string& dir, const std::vector<std::string>& args,
                         const std::vector<std::string>& env, int asUid) {
  StartedRun started;
  int out[2], err[2];
  if (pipe(out) != 0) return started;
  if (pipe(err) != 0) {
    close(out[0]);
    close(out[1]);
    return started;
  }
  started.Pid = Spawn(dir, args, env, asUid, out[1], err[1]);
  // The parent must drop its write ends, or its reads would never see the end of the output.
  close(out[1]);
  close(err[1]);
  started.OutFd = out[0];
  started.ErrFd = err[0];
  return started;
}

// Both pipes are watched together, because a tool blocked on a full error pipe would never finish
// the output being read. At the deadline the child is killed but still reaped, so Signal is then
// set along with TimedOut.
ToolRun FinishRun(StartedRun& started, int timeoutMs) {
  ToolRun run;
  if (started.Pid < 0) return run;
  long long deadline = NowMs() + timeoutMs;
  pollfd fds[2] = {{started.OutFd, POLLIN, 0}, {started.ErrFd, POLLIN, 0}};
  std::string* sinks[2] = {&run.Out, &run.Err};
  int open = 2;
  while (open > 0) {
    long long left = deadline - NowMs();
    if (left <= 0) {
      run.TimedOut = true;
      kill(started.Pid, SIGKILL);
      break;
    }
    int n = poll(fds, 2, static_cast<int>(left));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) continue;
    for (int i = 0; i < 2; ++i) {
      if (fds[i].fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
      char buf[65536];
      ssize_t got = read(fds[i].fd, buf, sizeof buf);
      if (got > 0) {
        sinks[i]->append(buf, static_cast<std::size_t>(got));
      } else {
        close(fds[i].fd);
        // poll skips negative descriptors, so the other pipe is waited for alone.
        fds[i].fd = -1;
        --open;
      }
    }
  }
  for (auto& f : fds)
    if (f.fd >= 0) close(f.fd);
  started.OutFd = started.ErrFd = -1;
  int status = 0;
  while (waitpid(started.Pid, &status, 0) < 0 && errno == EINTR) {
  }
  // A second call with the same run now returns at once with the defaults.
  started.Pid = -1;
  Decode(status, run.ExitCode, run.Signal);
  return run;
}

bool StillRunningAfter(const StartedRun& started, int waitMs) {
  // Its standard error closes when it ends; nothing is written there on the way.
  pollfd fd = {started.ErrFd, POLLIN, 0};
  int n;
  while ((n = poll(&fd, 1, waitMs)) < 0 && errno == EINTR) {
  }
  return n == 0;
}

ToolRun RunOrdan2In(const std::string& dir, const std::vector<std::string>& args,
                    const std::vector<std::string>& env, int asUid) {
  StartedRun started = StartOrdan2In(dir, args, env, asUid);
  return FinishRun(started);
}

std::string Crlf(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& l : lines) out += l + "\r\n";
  return out;
}

std::string ShownOnTerminal(const std::string& mazovia) {
#ifdef ORDAN2_WITH_TERMINAL
  return MazoviaToUtf8(mazovia);
#else
  return mazovia;
#endif
}

// lstat does not follow links, so a dangling link counts as existing.
bool FileExists(const std::string& path) {
  struct stat st;
  return lstat(path.c_str(), &st) == 0;
}

namespace {
struct ScratchDirectories {
  std::vector<std::string> Paths;
  ~ScratchDirectories() {
    std::error_code ignored;
    for (const std::string& p : Paths) std::filesystem::remove_all(p, ignored);
  }
};
ScratchDirectories Scratch;
}  // namespace

std::string ScratchDirectory(const std::string& tag) {
  std::string dir = MakeTempDir(tag);
  Scratch.Paths.push_back(dir);
  return dir;
}
