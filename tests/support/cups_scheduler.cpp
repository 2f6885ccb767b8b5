#include "tests/support/cups_scheduler.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

extern char** environ;

#include "platform/child.h"
#include "tests/support/scratch_files.h"
#include "tests/support/tmux_session.h"
#include "tests/support/tool_process.h"

namespace {

constexpr int ClientTimeLimitMs = 15000;

// The CUPS programs where Debian puts them.
std::string SystemProgram(const std::string& name) {
  return FindProgram(name, {"/usr/sbin", "/usr/bin", "/sbin", "/bin"}).value_or("");
}

// The printer of every test queue: the job's bytes as they reach the device, put in
// place whole so that a reader never sees half a job, and beside them the job's document
// format, written first so that it is there when the bytes are. Without arguments a backend is
// asked which devices it knows: none.
const char* const CaptureBackend =
    "#!/bin/sh\n"
    "[ $# -eq 0 ] && exit 0\n"
    "out=\"${DEVICE_URI#capture:}\"\n"
    "printf '%s' \"$CONTENT_TYPE\" > \"$out.type\"\n"
    "if [ $# -ge 6 ]; then cat \"$6\"; else cat; fi > \"$out.part\" && mv \"$out.part\" \"$out\"\n";

void WriteConfiguration(const CupsScheduler& s) {
  const std::string& d = s.Dir;
  for (const char* sub : {"/spool", "/cache", "/state", "/tmp", "/log", "/bin", "/bin/backend"})
    mkdir((d + sub).c_str(), 0755);
  // The scheduler runs its helpers from ServerBin: the system's, and the test's backend.
  if (symlink("/usr/lib/cups/daemon", (d + "/bin/daemon").c_str()) != 0 && errno != EEXIST) return;
  WriteFileBytes(d + "/bin/backend/capture", CaptureBackend);
  // Owner only: a backend that is not world-readable runs as the scheduler's own user.
  chmod((d + "/bin/backend/capture").c_str(), 0700);
  WriteFileBytes(d + "/cupsd.conf",
                 "Listen " + s.Socket + "\n"
                 "Browsing Off\n"
                 "DirtyCleanInterval 0\n"
                 "WebInterface No\n"
                 "DefaultAuthType None\n"
                 "LogLevel info\n"
                 "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                 "<Policy default>\n  <Limit All>\n    Order deny,allow\n  </Limit>\n</Policy>\n");
  WriteFileBytes(d + "/cups-files.conf",
                 "ServerRoot " + d + "\n"
                 "ServerBin " + d + "/bin\n"
                 "RequestRoot " + d + "/spool\n"
                 "CacheDir " + d + "/cache\n"
                 "StateDir " + d + "/state\n"
                 "TempDir " + d + "/tmp\n"
                 "AccessLog " + d + "/log/access_log\n"
                 "ErrorLog " + d + "/log/error_log\n"
                 "PageLog " + d + "/log/page_log\n"
                 "Printcap " + d + "/printcap\n");
}

// The listening socket is made here and handed over the way a service manager hands it
// over: clients may connect at once, the scheduler takes them when it is up.
int ListeningSocket(const std::string& path) {
  const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return -1;
  sockaddr_un addr{};
  addr.sun_family = AF_UNIX;
  if (path.size() >= sizeof addr.sun_path) {
    close(fd);
    return -1;
  }
  std::memcpy(addr.sun_path, path.c_str(), path.size() + 1);
  if (bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || listen(fd, 64) != 0) {
    close(fd);
    return -1;
  }
  return fd;
}

bool Exited(pid_t pid) {
  int status = 0;
  return waitpid(pid, &status, WNOHANG) == pid;
}

}  // namespace

bool StartCupsScheduler(CupsScheduler& s) {
  const std::string cupsd = SystemProgram("cupsd");
  if (cupsd.empty()) {
    s.SkipReason = "cupsd is not installed (Debian package cups-daemon)";
    return false;
  }
  if (SystemProgram("lpadmin").empty()) {
    s.SkipReason = "lpadmin is not installed (Debian package cups-client)";
    return false;
  }
  if (access("/usr/lib/cups/daemon/cups-exec", X_OK) != 0) {
    s.SkipReason = "/usr/lib/cups/daemon/cups-exec is missing (Debian package cups-daemon)";
    return false;
  }
  s.Dir = ScratchDir("cups");
  s.Socket = s.Dir + "/cups.sock";
  WriteConfiguration(s);
  const int listener = ListeningSocket(s.Socket);
  if (listener < 0) {
    s.SkipReason = "no unix socket could be made at " + s.Socket + ": " + std::strerror(errno);
    return false;
  }
  // Everything the child needs is made before the fork.
  const std::string conf = s.Dir + "/cupsd.conf", files = s.Dir + "/cups-files.conf", log = s.Dir + "/log/cupsd.out";
  std::vector<std::string> env{"LISTEN_FDS=1", ""};
  for (char** e = environ; *e; ++e)
    if (std::strncmp(*e, "LISTEN_", 7) != 0 && std::strncmp(*e, "NOTIFY_SOCKET=", 14) != 0) env.emplace_back(*e);
  const pid_t pid = fork();
  if (pid == 0) {
    const int out = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (out >= 0) {
      dup2(out, 1);
      dup2(out, 2);
    }
    if (listener == 3 ? fcntl(3, F_SETFD, 0) < 0 : dup2(listener, 3) < 0) _exit(126);
    env[1] = "LISTEN_PID=" + std::to_string(getpid());
    std::vector<char*> envp;
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    setsid();
    execle(cupsd.c_str(), cupsd.c_str(), "-f", "-c", conf.c_str(), "-s", files.c_str(), static_cast<char*>(nullptr),
           envp.data());
    _exit(127);
  }
  close(listener);
  if (pid < 0) {
    s.SkipReason = std::string("fork: ") + std::strerror(errno);
    return false;
  }
  s.Pid = pid;
  // Asked until it says it runs: a client that comes while it still sets itself up may be
  // told it doesn't (a loaded machine), so one answer is not enough to give up on.
  bool ended = false;
  for (int attempt = 0; attempt < 200 && !(ended = Exited(s.Pid)); ++attempt) {
    std::string output;
    if (RunCupsClient(s, "lpstat", {"-r"}, &output) && output.find("scheduler is running") != std::string::npos)
      return true;
    usleep(50000);
  }
  if (ended) {
    s.Pid = -1;
    s.SkipReason = "cupsd ended at start on this machine: " + SchedulerLog(s);
  }
  StopCupsScheduler(s);
  return false;
}

void StopCupsScheduler(CupsScheduler& s) {
  if (s.Pid < 0) return;
  kill(s.Pid, SIGTERM);
  int status = 0;
  while (waitpid(s.Pid, &status, 0) < 0 && errno == EINTR) {
  }
  s.Pid = -1;
}

bool RunCupsClient(const CupsScheduler& s, const std::string& program, const std::vector<std::string>& args,
                   std::string* output) {
  const std::string path = SystemProgram(program);
  if (path.empty()) {
    if (output) *output = program + " is not installed";
    return false;
  }
  // A client that could not reach the private scheduler at all (a machine loaded with the
  // other tests) asks again; what the scheduler answers is never asked twice.
  ToolRun run;
  for (int attempt = 1; attempt <= 3; ++attempt) {
    ToolProcess tool = StartTool(path, s.Dir, args, {"CUPS_SERVER=" + s.Socket});
    run = FinishTool(tool, "", ClientTimeLimitMs);
    const bool unreached = run.TimedOut || (run.Out + run.Err).find("Unable to connect to server") != std::string::npos;
    if (!unreached) break;
  }
  if (output) *output = run.Out + run.Err + (run.TimedOut ? " (no answer in time)" : "");
  return run.ExitCode == 0;
}

bool AddCaptureQueue(const CupsScheduler& s, const std::string& queue, std::string* output) {
  return RunCupsClient(s, "lpadmin", {"-p", queue, "-v", "capture:" + QueueOutput(s, queue), "-E"}, output);
}

std::string QueueOutput(const CupsScheduler& s, const std::string& queue) { return s.Dir + "/" + queue + ".out"; }

std::string QueueOutputFormat(const CupsScheduler& s, const std::string& queue) {
  return ReadFileBytes(QueueOutput(s, queue) + ".type");
}

std::string SchedulerLog(const CupsScheduler& s) {
  std::string log = ReadFileBytes(s.Dir + "/log/cupsd.out") + ReadFileBytes(s.Dir + "/log/error_log");
  return log.size() > 3000 ? log.substr(log.size() - 3000) : log;
}
