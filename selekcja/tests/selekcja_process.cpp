/*
 * Runs the built program as a child process with pipes for its keys, output and errors. A test
 * starts it, may wait for some text, and then either finishes it, which sends the keys and
 * collects output and status, or kills it; both ways reap the child and close the pipes. The rest
 * are file helpers and scratch directories, which are removed after a test program without
 * failures.
 */
#include "selekcja/tests/selekcja_process.h"

#include <dirent.h>
#include <ftw.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>

#include <gtest/gtest.h>

#include "tests/support/tmux_session.h"

namespace {

// The monotonic clock does not jump when the system time is set, so deadlines hold.
long long NowMs() {
  timespec ts;
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<long long>(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
}

void CloseFd(int& fd) {
  if (fd >= 0) close(fd);
  // With -1 stored, a second call does nothing.
  fd = -1;
}

// Reads what is there within waitMs; false once the descriptor has ended.
bool ReadSome(int fd, std::string& into, int waitMs) {
  pollfd p = {fd, POLLIN, 0};
  int n = poll(&p, 1, waitMs);
  // A timeout or a failed poll counts as not ended; the caller's deadline ends the waiting.
  if (n <= 0) return true;
  char buf[65536];
  ssize_t got = read(fd, buf, sizeof buf);
  if (got > 0) {
    into.append(buf, static_cast<std::size_t>(got));
    return true;
  }
  return got < 0 && errno == EINTR;
}

}  // namespace

StartedSelekcja StartSelekcjaIn(const std::string& dir, const std::vector<std::string>& args,
                                const std::vector<std::string>& env) {
  StartedSelekcja s;
  int in[2], out[2], err[2];
  if (pipe(in) != 0 || pipe(out) != 0 || pipe(err) != 0) return s;
  std::string program = BinDir() + "/selekcja";
  pid_t pid = fork();
  if (pid == 0) {
    setsid();  // no controlling terminal: keys come from the pipe, the screen is stdout
    // _exit skips the exit handlers and buffers copied from the test process. 126 stands for a
    // failed chdir, 127 for a failed exec.
    if (chdir(dir.c_str()) != 0) _exit(126);
    // putenv keeps the pointer itself; the strings in env live until execv replaces the process.
    for (const std::string& e : env) putenv(const_cast<char*>(e.c_str()));
    dup2(in[0], 0);
    dup2(out[1], 1);
    dup2(err[1], 2);
    // If the child kept its copy of in[1], its own input would never reach an end.
    for (int fd : {in[0], in[1], out[0], out[1], err[0], err[1]}) close(fd);
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(program.c_str(), argv.data());
    _exit(127);
  }
  // The parent drops the child's ends, or its reads would not see the end of output once the child
  // is gone.
  close(in[0]);
  close(out[1]);
  close(err[1]);
  s.Pid = pid;
  s.KeysFd = in[1];
  s.OutFd = out[0];
  s.ErrFd = err[0];
  return s;
}

bool WaitForOutput(StartedSelekcja& started, std::string& out, const std::string& text,
                   int timeoutMs) {
  long long deadline = NowMs() + timeoutMs;
  // The search covers all output so far, so a text split over two reads is still found.
  while (out.find(text) == std::string::npos) {
    long long left = deadline - NowMs();
    if (left <= 0) return false;
    if (!ReadSome(started.OutFd, out, static_cast<int>(std::min(left, 100LL))))
      return out.find(text) != std::string::npos;
  }
  return true;
}

SelekcjaRun FinishSelekcja(StartedSelekcja& started, const std::string& keys,
                           std::string outSoFar, int timeoutMs) {
  SelekcjaRun run;
  run.Out = std::move(outSoFar);
  if (started.Pid < 0) return run;
  // If the child has already ended, write then fails with EPIPE and the loop stops, instead of a
  // signal ending the test program.
  signal(SIGPIPE, SIG_IGN);
  std::size_t done = 0;
  while (done < keys.size()) {
    ssize_t n = write(started.KeysFd, keys.data() + done, keys.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    done += static_cast<std::size_t>(n);
  }
  // The child sees the end of its input after the last key.
  CloseFd(started.KeysFd);
  long long deadline = NowMs() + timeoutMs;
  // Both pipes are watched together, so the child cannot block on a full one while the other is
  // being read.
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
    if (n <= 0) continue;
    for (int i = 0; i < 2; ++i) {
      if (fds[i].fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
      char buf[65536];
      ssize_t got = read(fds[i].fd, buf, sizeof buf);
      if (got > 0) {
        sinks[i]->append(buf, static_cast<std::size_t>(got));
      } else if (!(got < 0 && errno == EINTR)) {
        // poll skips negative descriptors; the real ones are closed after the loop.
        fds[i].fd = -1;
        --open;
      }
    }
  }
  CloseFd(started.OutFd);
  CloseFd(started.ErrFd);
  int status = 0;
  while (waitpid(started.Pid, &status, 0) < 0 && errno == EINTR) {
  }
  started.Pid = -1;
  // One of the two applies: a run killed at the deadline gets Signal 9 and no exit code.
  if (WIFEXITED(status)) run.ExitCode = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) run.Signal = WTERMSIG(status);
  return run;
}

void KillSelekcja(StartedSelekcja& started) {
  if (started.Pid < 0) return;
  kill(started.Pid, SIGKILL);
  int status = 0;
  // Waiting until the process is gone means it changes no file after this call returns.
  while (waitpid(started.Pid, &status, 0) < 0 && errno == EINTR) {
  }
  started.Pid = -1;
  CloseFd(started.KeysFd);
  CloseFd(started.OutFd);
  CloseFd(started.ErrFd);
}

SelekcjaRun RunSelekcjaIn(const std::string& dir, const std::vector<std::string>& args,
                          const std::string& keys, const std::vector<std::string>& env) {
  StartedSelekcja started = StartSelekcjaIn(dir, args, env);
  return FinishSelekcja(started, keys);
}

std::string Crlf(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& l : lines) out += l + "\r\n";
  return out;
}

bool FileExists(const std::string& path) {
  struct stat st;
  // lstat does not follow links, so a dangling link counts as existing.
  return lstat(path.c_str(), &st) == 0;
}

std::vector<std::string> DirectoryNames(const std::string& dir) {
  std::vector<std::string> names;
  if (DIR* d = opendir(dir.c_str())) {
    while (dirent* e = readdir(d)) {
      std::string n = e->d_name;
      if (n != "." && n != "..") names.push_back(n);
    }
    closedir(d);
  }
  // readdir gives no fixed order; sorting lets tests compare whole lists.
  std::sort(names.begin(), names.end());
  return names;
}

bool WaitForFileBytes(const std::string& path, const std::string& bytes, int timeoutMs) {
  long long deadline = NowMs() + timeoutMs;
  for (;;) {
    // Checked before the deadline, so even a timeout of 0 looks once.
    if (FileExists(path) && ReadFileBytes(path) == bytes) return true;
    if (NowMs() >= deadline) return false;
    timespec step = {0, 20 * 1000 * 1000};
    nanosleep(&step, nullptr);
  }
}

namespace {

std::vector<std::string>& ScratchDirs() {
  // Built at first use, so it does not depend on the order in which static objects are
  // initialised.
  static std::vector<std::string> dirs;
  return dirs;
}

int RemoveEntry(const char* path, const struct stat*, int, FTW*) { return remove(path); }

struct ScratchCleanup : ::testing::Environment {
  void TearDown() override {
    // After a failure the directories stay, with the files that show what happened.
    if (::testing::UnitTest::GetInstance()->Failed()) return;
    // FTW_DEPTH visits the contents before their directory, which must be empty to be removed.
    // FTW_PHYS removes links themselves and leaves their targets alone.
    for (const std::string& dir : ScratchDirs()) nftw(dir.c_str(), RemoveEntry, 16, FTW_DEPTH | FTW_PHYS);
  }
};

// GoogleTest takes ownership of the environment and deletes it.
[[maybe_unused]] ::testing::Environment* const Cleanup =
    ::testing::AddGlobalTestEnvironment(new ScratchCleanup);

}  // namespace

std::string ScratchDir(const std::string& tag) {
  std::string dir = MakeTempDir(tag);
  ScratchDirs().push_back(dir);
  return dir;
}
