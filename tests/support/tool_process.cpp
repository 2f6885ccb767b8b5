/*
 * Runs a tool as a child process over three pipes. StartTool forks and fills a ToolProcess with
 * the parent's pipe ends; keys can then be sent and output read in steps until FinishTool or
 * KillTool closes the pipes and reaps the child. The readers share one poll loop that appends to
 * the record's Out and Err, so what an early read took is still there at the end. A Pid or
 * descriptor of -1 means there is none, and the functions rely on that to skip finished work.
 */
#include "tests/support/tool_process.h"

#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/codepage.h"
#include "tests/support/tmux_session.h"

extern char** environ;

namespace {

// The monotonic clock keeps deadlines right when the system time is changed.
long long NowMs() {
  timespec ts;
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<long long>(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
}

void CloseFd(int& fd) {
  if (fd >= 0) close(fd);
  // The -1 makes a second close do nothing and marks the pipe as ended for OutputEnded.
  fd = -1;
}

// The test's environment with the entries put in place of theirs or added.
std::vector<std::string> ChildEnvironment(const std::vector<std::string>& entries) {
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) env.emplace_back(*e);
  for (const std::string& entry : entries) {
    // The equals sign stays in the name, so an entry for TERM replaces "TERM=..." but leaves
    // "TERMINFO=..." alone.
    std::string name = entry.substr(0, entry.find('=')) + "=";
    bool replaced = false;
    for (std::string& e : env)
      if (e.compare(0, name.size(), name) == 0) {
        e = entry;
        replaced = true;
      }
    if (!replaced) env.push_back(entry);
  }
  return env;
}

// The pointers lead into the strings themselves, so the vector must outlive them unchanged; execve
// needs the null at the end.
std::vector<char*> Pointers(std::vector<std::string>& strings) {
  std::vector<char*> out;
  for (std::string& s : strings) out.push_back(s.data());
  out.push_back(nullptr);
  return out;
}

// Reads what both pipes bring until `done` holds (true), both have ended, or the
// deadline passes (false for both).
template <typename Done>
bool ReadWhileOpen(ToolProcess& tool, long long deadline, Done done) {
  int* fds[2] = {&tool.OutFd, &tool.ErrFd};
  std::string* sinks[2] = {&tool.Out, &tool.Err};
  // Asked before the deadline, so text that is already there counts even with no time left.
  while (!done()) {
    // Both pipes are watched together, since a tool blocked on a full error pipe would never
    // finish its output. poll skips a negative descriptor, so the loop goes on with the one still
    // open.
    pollfd p[2] = {{*fds[0], POLLIN, 0}, {*fds[1], POLLIN, 0}};
    if (p[0].fd < 0 && p[1].fd < 0) return false;
    long long left = deadline - NowMs();
    if (left <= 0) return false;
    int n = poll(p, 2, static_cast<int>(left));
    if (n <= 0) continue;  // EINTR, or the deadline checked above
    for (int i = 0; i < 2; ++i) {
      // A closed pipe may report POLLHUP without POLLIN; the read then returns 0 and the
      // descriptor is closed.
      if (p[i].fd < 0 || !(p[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
      char buf[65536];
      ssize_t got = read(p[i].fd, buf, sizeof buf);
      if (got > 0)
        sinks[i]->append(buf, static_cast<std::size_t>(got));
      else if (!(got < 0 && errno == EINTR))
        CloseFd(*fds[i]);
    }
  }
  return true;
}

bool OutputEnded(const ToolProcess& tool) { return tool.OutFd < 0 && tool.ErrFd < 0; }

int Reap(ToolProcess& tool) {
  int status = 0;
  while (waitpid(tool.Pid, &status, 0) < 0 && errno == EINTR) {
  }
  // Forgotten once reaped, because the system may give the number to another process, which a
  // later kill would hit.
  tool.Pid = -1;
  return status;
}

}  // namespace

ToolProcess StartTool(const std::string& program, const std::string& dir, const std::vector<std::string>& args,
                      const std::vector<std::string>& env, int asUid) {
  ToolProcess tool;
  // Everything the child needs is made before the fork: between fork and exec it makes
  // only calls that are safe there.
  std::string path = program.starts_with('/') ? program : BinDir() + "/" + program;
  std::vector<std::string> argStrings{path};
  argStrings.insert(argStrings.end(), args.begin(), args.end());
  std::vector<std::string> envStrings = ChildEnvironment(env);
  std::vector<char*> argv = Pointers(argStrings), envp = Pointers(envStrings);

  // Close-on-exec: a second tool started meanwhile must not hold this one's input open.
  int in[2], out[2], err[2];
  if (pipe2(in, O_CLOEXEC) != 0) return tool;
  if (pipe2(out, O_CLOEXEC) != 0 || pipe2(err, O_CLOEXEC) != 0) {
    for (int fd : {in[0], in[1], out[0], out[1]}) close(fd);
    return tool;
  }
  // Keys written to a tool that has ended must not end the test.
  signal(SIGPIPE, SIG_IGN);
  pid_t pid = fork();
  if (pid == 0) {
    // An ignored signal stays ignored across exec, so the tool would otherwise inherit the test's
    // setting.
    signal(SIGPIPE, SIG_DFL);
    setsid();
    // Groups go first and the user last: once the user id is given up, the process may no longer
    // change its groups.
    if (asUid >= 0 && (setgroups(0, nullptr) != 0 || setgid(static_cast<gid_t>(asUid)) != 0 ||
                       setuid(static_cast<uid_t>(asUid)) != 0))
      _exit(125);
    // Setup failures show as exit codes: 125 for the user change, 126 for the directory or pipes,
    // 127 for exec. _exit keeps the child from running the test program's exit handlers or
    // flushing its copied buffers.
    if (chdir(dir.c_str()) != 0) _exit(126);
    // The copies made by dup2 lack close-on-exec, so they survive exec while the original pipe
    // ends close.
    if (dup2(in[0], 0) < 0 || dup2(out[1], 1) < 0 || dup2(err[1], 2) < 0) _exit(126);
    execve(path.c_str(), argv.data(), envp.data());
    _exit(127);
  }
  // While the parent held the write ends of the output pipes, it would never see the end of the
  // output.
  close(in[0]);
  close(out[1]);
  close(err[1]);
  if (pid < 0) {
    for (int fd : {in[1], out[0], err[0]}) close(fd);
    return tool;
  }
  tool.Pid = pid;
  tool.KeysFd = in[1];
  tool.OutFd = out[0];
  tool.ErrFd = err[0];
  return tool;
}

ToolRun RunTool(const std::string& program, const std::string& dir, const std::vector<std::string>& args,
                const std::string& keys, const std::vector<std::string>& env, int asUid) {
  ToolProcess tool = StartTool(program, dir, args, env, asUid);
  return FinishTool(tool, keys);
}

bool SendKeys(ToolProcess& tool, std::string_view keys) {
  while (!keys.empty()) {
    ssize_t n = write(tool.KeysFd, keys.data(), keys.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    // A pipe may take only part of the keys; the rest goes in the next round.
    keys.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

bool ReadOutputUntil(ToolProcess& tool, std::string_view text, int timeoutMs) {
  // Searches everything collected so far, so text from an earlier read is found at once.
  auto found = [&] { return tool.Out.find(text) != std::string::npos; };
  ReadWhileOpen(tool, NowMs() + timeoutMs, found);
  return found();
}

bool ReadOutputToEnd(ToolProcess& tool, int timeoutMs) {
  return ReadWhileOpen(tool, NowMs() + timeoutMs, [&] { return OutputEnded(tool); });
}

bool StillRunning(const ToolProcess& tool) {
  if (tool.Pid < 0) return false;
  siginfo_t info;
  // With WNOHANG the call also succeeds when nothing has ended, and only a si_pid still 0 tells
  // that apart. WNOWAIT leaves the exit status for Reap.
  info.si_pid = 0;
  return waitid(P_PID, static_cast<id_t>(tool.Pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == 0;
}

ToolRun FinishTool(ToolProcess& tool, std::string_view keys, int timeoutMs) {
  ToolRun run;
  if (tool.Pid < 0) return run;
  SendKeys(tool, keys);
  // The end of input must come before the reading, or a tool that reads to its end would wait
  // until the time limit.
  CloseFd(tool.KeysFd);
  if (!ReadWhileOpen(tool, NowMs() + timeoutMs, [&] { return OutputEnded(tool); })) {
    run.TimedOut = true;
    kill(tool.Pid, SIGKILL);
  }
  CloseFd(tool.OutFd);
  CloseFd(tool.ErrFd);
  int status = Reap(tool);
  if (WIFEXITED(status)) run.ExitCode = WEXITSTATUS(status);
  // A tool ended by a signal keeps the ExitCode of -1; one killed above at the time limit shows
  // SIGKILL here.
  if (WIFSIGNALED(status)) run.Signal = WTERMSIG(status);
  run.Out = tool.Out;
  run.Err = tool.Err;
  return run;
}

void KillTool(ToolProcess& tool) {
  if (tool.Pid >= 0) {
    kill(tool.Pid, SIGKILL);
    Reap(tool);
  }
  CloseFd(tool.KeysFd);
  CloseFd(tool.OutFd);
  CloseFd(tool.ErrFd);
}

std::string ShownOnTerminal(std::string_view mazovia) { return MazoviaToUtf8(mazovia); }
