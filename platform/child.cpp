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

ChildRun RunChildProgram(const std::string& hostPath, const std::vector<std::string>& args,
                         ChildScreen screen) {
  ChildRun run;
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(hostPath.c_str()));
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);

  int report[2];  // the child writes errno here when exec fails
  if (pipe2(report, O_CLOEXEC) != 0) {
    run.DosError = DosErrorFromErrno(errno);
    return run;
  }
  int out[2] = {-1, -1};
  if (screen == ChildScreen::Captured && pipe2(out, O_CLOEXEC) != 0) {
    run.DosError = DosErrorFromErrno(errno);
    close(report[0]);
    close(report[1]);
    return run;
  }

  ScreenBackend* backend = ActiveScreenBackend();
  if (screen != ChildScreen::Captured) {
    PresentScreen();
    if (backend) backend->SuspendForChild(screen == ChildScreen::Shared);
  }

  // Like system(): the child takes the keyboard's signals, the waiting program doesn't.
  struct sigaction ignore {}, oldInt{}, oldQuit{};
  ignore.sa_handler = SIG_IGN;
  sigaction(SIGINT, &ignore, &oldInt);
  sigaction(SIGQUIT, &ignore, &oldQuit);

  pid_t pid = fork();
  if (pid == 0) {
    sigaction(SIGINT, &oldInt, nullptr);
    sigaction(SIGQUIT, &oldQuit, nullptr);
    signal(SIGINT, SIG_DFL);
    signal(SIGQUIT, SIG_DFL);
    if (screen == ChildScreen::Captured) {
      int devnull = open("/dev/null", O_RDONLY);
      if (devnull >= 0) dup2(devnull, 0);
      dup2(out[1], 1);
      dup2(out[1], 2);
    }
    execv(hostPath.c_str(), argv.data());
    int e = errno;
    ssize_t ignored = write(report[1], &e, sizeof e);
    (void)ignored;
    _exit(127);
  }
  close(report[1]);
  if (out[1] >= 0) close(out[1]);
  if (pid < 0) {
    run.DosError = DosErrorFromErrno(errno);
  } else {
    int childErrno = 0;
    ssize_t n;
    do n = read(report[0], &childErrno, sizeof childErrno);
    while (n < 0 && errno == EINTR);
    if (n == static_cast<ssize_t>(sizeof childErrno)) run.DosError = DosErrorFromErrno(childErrno);
    else run.Started = true;
    if (out[0] >= 0) {
      char buf[4096];
      for (;;) {
        ssize_t r = read(out[0], buf, sizeof buf);
        if (r < 0 && errno == EINTR) continue;
        if (r <= 0) break;
        run.Output.append(buf, static_cast<std::size_t>(r));
      }
    }
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (WIFEXITED(status)) run.ExitCode = WEXITSTATUS(status);
    else if (WIFSIGNALED(status)) run.ExitCode = 128 + WTERMSIG(status);
  }
  close(report[0]);
  if (out[0] >= 0) close(out[0]);
  sigaction(SIGINT, &oldInt, nullptr);
  sigaction(SIGQUIT, &oldQuit, nullptr);

  if (screen != ChildScreen::Captured) {
    if (backend) backend->ResumeAfterChild();
    InvalidateScreen();
  }
  return run;
}
