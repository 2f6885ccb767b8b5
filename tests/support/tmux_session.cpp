/*
 * Drives a program inside a private tmux server, and supplies the shell, file and clock helpers
 * that other test code uses. The session's methods build tmux command lines and run them through
 * RunCapture, addressed by the socket name the constructor chose. The constructor has the shell
 * print an exit mark after the program; Alive and WaitForExit look for that mark on the captured
 * screen. The clock prefixes go in front of the command given to the constructor.
 */
#include "tests/support/tmux_session.h"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <thread>

namespace {

// Inside single quotes the shell takes everything literally except the quote itself, which has to
// close the string, add an escaped quote and open it again: it's becomes 'it'\''s'.
std::string Quote(const std::string& s) {
  std::string out = "'";
  for (char c : s) {
    if (c == '\'') out += "'\\''";
    else out += c;
  }
  return out + "'";
}

int Counter = 0;
constexpr const char* ExitMark = "[exit-status=";

}  // namespace

std::string RunCapture(const std::string& command, int* exitCode) {
  std::string out;
  FILE* p = popen(command.c_str(), "r");
  if (!p) {
    if (exitCode) *exitCode = -1;
    return out;
  }
  char buf[4096];
  size_t n;
  while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
  int status = pclose(p);
  // A shell ended by a signal has no exit code, so it reports -1, as a failed popen does.
  if (exitCode) *exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return out;
}

// A missing file reads as empty, which is why WaitForFile asks FileExists first.
std::string ReadFileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

void WriteFileBytes(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

namespace {

// libfaketime's preload library, empty when it is not installed.
std::string FakeTimeLibrary() {
#ifdef VELTRAX_FAKETIME_LIB
  const std::string library = VELTRAX_FAKETIME_LIB;
#else
  const std::string library;
#endif
  // The path is fixed at build time, so whether the library can be read is checked at run time.
  return !library.empty() && access(library.c_str(), R_OK) == 0 ? library : std::string();
}

}  // namespace

std::string FixedClockPrefix(const std::string& dateTime) {
  const std::string library = FakeTimeLibrary();
  if (library.empty()) return {};
  // The @ makes the time a starting point from which the clock runs on; without it the clock would
  // stand still.
  return "LD_PRELOAD=" + Quote(library) + " FAKETIME=" + Quote("@" + dateTime) +
         " FAKETIME_DONT_FAKE_MONOTONIC=1 ";
}

std::string FastClockPrefix(const std::string& dateTime, int speed) {
  const std::string library = FakeTimeLibrary();
  if (library.empty()) return {};
  // With speed 20 the value ends in " x20" and a minute's wait takes three seconds. The monotonic
  // clock is not exempted here, so that timed waits speed up too.
  return "LD_PRELOAD=" + Quote(library) + " FAKETIME=" +
         Quote("@" + dateTime + " x" + std::to_string(speed)) + " ";
}

std::string BinDir() {
#ifdef VELTRAX_BIN_DIR
  return VELTRAX_BIN_DIR;
#else
  return ".";
#endif
}

TmuxSession::TmuxSession(const std::string& workDir, const std::string& command, int columns,
                         int rows, const std::string& term)
    : WorkDir(workDir) {
  // The process id separates test programs running side by side, the counter the sessions within
  // one: the second session of process 4711 gets veltrax-test-4711-2.
  Socket = "veltrax-test-" + std::to_string(getpid()) + "-" + std::to_string(++Counter);
  // When the program ends the shell notes its exit status on the screen and stays, so that
  // the pane keeps the program's last screen and the terminal's modes can be asked for.
  std::string script = "cd " + Quote(workDir) + " && " + command +
                       "; printf '\\n" + ExitMark + "%d]\\n' $?; exec sleep 3600";
  // The empty configuration keeps the user's own tmux settings out. The options come before
  // new-session so that they hold from its start: no delay after Escape, and no status line taking
  // a row from the program.
  std::string cmd = "tmux -L " + Socket + " -f /dev/null start-server \\; set-option -g escape-time 0"
                    " \\; set-option -g status off \\; new-session -d -x " +
                    std::to_string(columns) + " -y " + std::to_string(rows) + " -c " +
                    Quote(workDir) + " -e TERM=" + term + " " + Quote(script);
  int code = 0;
  RunCapture(cmd + " 2>&1", &code);
  Started = code == 0;
  RunCapture("tmux -L " + Socket + " set-option -g default-terminal " + term + " 2>/dev/null");
}

TmuxSession::~TmuxSession() { RunCapture("tmux -L " + Socket + " kill-server 2>/dev/null"); }

void TmuxSession::SendKeys(const std::vector<std::string>& keys) {
  // Names reach the shell unquoted, so they must not hold characters special to it; one command
  // per key keeps their order.
  for (const std::string& k : keys) RunCapture("tmux -L " + Socket + " send-keys " + k);
}

void TmuxSession::SendText(const std::string& utf8) {
  // With -l the word Enter is typed as five letters instead of being pressed as a key.
  RunCapture("tmux -L " + Socket + " send-keys -l " + Quote(utf8));
}

std::string TmuxSession::Capture(bool withEscapes) const {
  return RunCapture("tmux -L " + Socket + " capture-pane -p " + (withEscapes ? "-e " : "") +
                    "2>/dev/null");
}

bool TmuxSession::WaitFor(const std::string& utf8, int timeoutMs) const {
  // Counts only the sleeps, not the time the captures take. A timeoutMs of 100 gives three looks,
  // at 0, 50 and 100.
  for (int waited = 0; waited <= timeoutMs; waited += 50) {
    if (Capture().find(utf8) != std::string::npos) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return false;
}

std::string TmuxSession::Format(const std::string& format) const {
  std::string s = RunCapture("tmux -L " + Socket + " display-message -p " + Quote(format) + " 2>/dev/null");
  while (!s.empty() && (s.back() == '\n' || s.back() == '\r')) s.pop_back();
  return s;
}

bool TmuxSession::Alive() const { return Capture().find(ExitMark) == std::string::npos; }

int TmuxSession::WaitForExit(int timeoutMs) const {
  for (int waited = 0; waited <= timeoutMs; waited += 50) {
    std::string screen = Capture();
    std::size_t at = screen.rfind(ExitMark);
    // atoi stops at the closing bracket, so "[exit-status=3]" gives 3.
    if (at != std::string::npos) return std::atoi(screen.c_str() + at + std::strlen(ExitMark));
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return -1;
}

void TmuxSession::Resize(int columns, int rows) {
  RunCapture("tmux -L " + Socket + " resize-window -x " + std::to_string(columns) + " -y " +
             std::to_string(rows) + " 2>/dev/null");
}
