// A program in a real terminal emulator: tmux on a private socket, 80 x 25, keys sent
// by name, the screen read back by polling until the expected text is there.
#pragma once
#include <string>
#include <vector>

#include "tests/support/scratch_files.h"

struct TmuxSession {
  std::string Socket;  // private server name
  std::string WorkDir;
  bool Started = false;

  // Starts `command` (run by tmux through /bin/sh -c: tests build it from fixed text)
  // in workDir with the given size; TERM and COLORTERM as given.
  TmuxSession(const std::string& workDir, const std::string& command, int columns = 80,
              int rows = 25, const std::string& term = "xterm-256color");
  ~TmuxSession();

  // tmux send-keys names: "Enter", "Escape", "Right", "Left", "Down", "Up", "DC", "BSpace"...
  void SendKeys(const std::vector<std::string>& keys);
  // Literal text (UTF-8), sent as typed characters.
  void SendText(const std::string& utf8);
  // The visible screen as plain UTF-8 lines (capture-pane -p), or with SGR (-e).
  std::string Capture(bool withEscapes = false) const;
  // Polls (50 ms steps, up to timeoutMs) until the screen holds the text; true if it did.
  bool WaitFor(const std::string& utf8, int timeoutMs = 10000) const;
  // Polls until the program has ended; its exit status (or -1 on time-out).
  int WaitForExit(int timeoutMs = 10000) const;
  bool Alive() const;
  // A tmux format of the pane, e.g. "#{alternate_on}" or "#{cursor_flag}".
  std::string Format(const std::string& format) const;
  void Resize(int columns, int rows);
};

// The environment assignments that make a command see this date and time from its start
// on ("2001-12-24 10:00:00"): libfaketime preloaded, the steady clock left alone. A
// prefix for a TmuxSession command; empty when the library is not installed.
std::string FixedClockPrefix(const std::string& dateTime);
// The same from that moment on, but every clock, the steady one included, and every timed
// wait running `speed` times as fast (a minute's wait in a few seconds).
std::string FastClockPrefix(const std::string& dateTime, int speed);

// Runs a shell command line built from fixed test text; its standard output.
std::string RunCapture(const std::string& command, int* exitCode = nullptr);
std::string ReadFileBytes(const std::string& path);
void WriteFileBytes(const std::string& path, const std::string& bytes);
// Directory of the built programs (set by CMake as VELTRAX_BIN_DIR).
std::string BinDir();
