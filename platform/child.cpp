#include "platform/child.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/console.h"
#include "platform/dos.h"
#include "platform/screen_backend.h"

std::optional<std::string> FindProgram(const std::string& name, const std::vector<std::string>& dirs) {
  for (const std::string& dir : dirs) {
    if (dir.empty()) continue;
    std::string path = dir == "/" ? "/" + name : dir + "/" + name;
    struct stat st;
    if (stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && access(path.c_str(), X_OK) == 0)
      return path;
  }
  return std::nullopt;
}

std::string CommandInterpreter() {
  for (const char* name : {"COMSPEC", "SHELL"})
    if (auto value = GetEnv(name); value && !value->empty()) return *value;
  return "/bin/sh";
}

namespace {

// One run: its pipes (the child writes errno to Report when exec fails; Output carries
// a captured child's output) and the keyboard's signals as they were before it.
struct ChildStart {
  int Report[2] = {-1, -1};
  int Output[2] = {-1, -1};
  struct sigaction OldInt {}, OldQuit {};
};

void ClosePipe(int (&fds)[2]) {
  for (int& fd : fds) {
    if (fd >= 0) close(fd);
    fd = -1;
  }
}

int OpenPipes(ChildStart& start, ChildScreen screen) {
  if (pipe2(start.Report, O_CLOEXEC) != 0) return DosErrorFromErrno(errno);
  if (screen == ChildScreen::Captured && pipe2(start.Output, O_CLOEXEC) != 0) {
    int e = errno;
    ClosePipe(start.Report);
    return DosErrorFromErrno(e);
  }
  return DosOk;
}

// Like system(): the child takes the keyboard's signals, the waiting program doesn't.
void IgnoreKeyboardSignals(ChildStart& start) {
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  sigaction(SIGINT, &ignore, &start.OldInt);
  sigaction(SIGQUIT, &ignore, &start.OldQuit);
}

void RestoreKeyboardSignals(const ChildStart& start) {
  sigaction(SIGINT, &start.OldInt, nullptr);
  sigaction(SIGQUIT, &start.OldQuit, nullptr);
}

// In the child between fork and exec: its signals, its place on the terminal, its files.
[[noreturn]] void ExecChild(const ChildStart& start, ScreenBackend* backend, const std::string& hostPath,
                            const std::vector<std::string>& args, ChildScreen screen) {
  for (int sig : {SIGINT, SIGQUIT}) signal(sig, SIG_DFL);
  if (screen == ChildScreen::Interactive) {
    setpgid(0, 0);
    if (backend) backend->HandTerminalTo(getpid());
    for (int sig : {SIGTSTP, SIGTTIN, SIGTTOU}) signal(sig, SIG_DFL);
  }
  if (screen == ChildScreen::Captured) {
    int devnull = open("/dev/null", O_RDONLY);
    if (devnull >= 0) dup2(devnull, 0);
    dup2(start.Output[1], 1);
    dup2(start.Output[1], 2);
  }
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(hostPath.c_str()));
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  execv(hostPath.c_str(), argv.data());
  int e = errno;
  ssize_t ignored = write(start.Report[1], &e, sizeof e);
  (void)ignored;
  _exit(127);
}

// Started, or the DOS error of a failed exec (the report pipe closes on a good one).
void TakeExecReport(ChildStart& start, ChildRun& run) {
  int childErrno = 0;
  ssize_t n;
  do n = read(start.Report[0], &childErrno, sizeof childErrno);
  while (n < 0 && errno == EINTR);
  if (n == static_cast<ssize_t>(sizeof childErrno)) run.DosError = DosErrorFromErrno(childErrno);
  else run.Started = true;
}

void CollectOutput(ChildStart& start, ChildRun& run) {
  if (start.Output[0] < 0) return;
  char buf[4096];
  for (;;) {
    ssize_t r = read(start.Output[0], buf, sizeof buf);
    if (r < 0 && errno == EINTR) continue;
    if (r <= 0) break;
    run.Output.append(buf, static_cast<std::size_t>(r));
  }
}

// A shell that stopped itself (its suspend) stops the program with it, as one job of the
// shell the program was started from; continued, the program gives the terminal back to
// it and continues it. Where nobody could continue the program, the stop passes at once.
void FollowStoppedChild(ScreenBackend* backend, pid_t pid) {
  if (backend) backend->TakeTerminalBack();
  raise(SIGTSTP);
  if (backend) backend->HandTerminalTo(pid);
  kill(-pid, SIGCONT);
}

void WaitForChild(pid_t pid, ChildScreen screen, ScreenBackend* backend, ChildRun& run) {
  const bool interactive = screen == ChildScreen::Interactive;
  int status = 0;
  for (;;) {
    if (waitpid(pid, &status, interactive ? WUNTRACED : 0) < 0) {
      if (errno == EINTR) continue;
      return;
    }
    if (!WIFSTOPPED(status)) break;
    FollowStoppedChild(backend, pid);
  }
  if (WIFEXITED(status)) run.ExitCode = WEXITSTATUS(status);
  else if (WIFSIGNALED(status)) run.ExitCode = 128 + WTERMSIG(status);
}

}  // namespace

ChildRun RunChildProgram(const std::string& hostPath, const std::vector<std::string>& args,
                         ChildScreen screen) {
  ChildRun run;
  ChildStart start;
  if ((run.DosError = OpenPipes(start, screen)) != 0) return run;
  ScreenBackend* backend = ActiveScreenBackend();
  const bool ownsTerminal = screen != ChildScreen::Captured;
  if (ownsTerminal) {
    PresentScreen();
    if (backend) backend->SuspendForChild(screen == ChildScreen::Shared);
  }
  IgnoreKeyboardSignals(start);
  pid_t pid = fork();
  if (pid == 0) ExecChild(start, backend, hostPath, args, screen);
  close(start.Report[1]);
  start.Report[1] = -1;
  if (start.Output[1] >= 0) close(start.Output[1]);
  start.Output[1] = -1;
  if (pid < 0) {
    run.DosError = DosErrorFromErrno(errno);
  } else {
    if (screen == ChildScreen::Interactive) {
      // Also here, so that the terminal is the child's whichever of the two comes first.
      setpgid(pid, pid);
      if (backend) backend->HandTerminalTo(pid);
    }
    TakeExecReport(start, run);
    CollectOutput(start, run);
    WaitForChild(pid, screen, backend, run);
    if (screen == ChildScreen::Interactive && backend) backend->TakeTerminalBack();
  }
  ClosePipe(start.Report);
  ClosePipe(start.Output);
  RestoreKeyboardSignals(start);
  if (ownsTerminal) {
    if (backend) backend->ResumeAfterChild();
    InvalidateScreen();
  }
  return run;
}
