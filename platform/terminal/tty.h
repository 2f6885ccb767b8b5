// The process's terminal: which descriptors carry keys and the screen, its modes as they
// were found, the raw mode for key waits, and the bytes that put the screen back. What a
// signal handler touches is kept ready here, so the handler only writes and sets modes.
#pragma once
#include <signal.h>
#include <termios.h>

#include <cstddef>
#include <string_view>

struct TerminalTty {
  int TermFd = -1;   // the controlling terminal (/dev/tty), -1 without one
  int KeyFd = -1;    // where keys come from: the terminal, or standard input (a pipe)
  int ScreenFd = 1;  // where the full screen goes: the terminal, else standard output
  bool KeysFromTerminal = false;
  bool KeysFromInput = false;  // standard input is a pipe or a file that can carry keys
  bool StdoutIsTerminal = false;
  bool HaveOriginal = false;
  termios Original{};
  termios Raw{};
  int WakeRead = -1, WakeWrite = -1;  // the self-pipe that wakes a key wait

  // Set by the main line, read by the handlers.
  volatile sig_atomic_t RawActive = 0;     // the terminal's modes are not the original ones
  volatile sig_atomic_t ScreenActive = 0;  // the screen needs RestoreBytes to be normal
  volatile sig_atomic_t WantRaw = 0;       // modes to take again after a stop
  volatile sig_atomic_t WantScreen = 0;    // screen to take again after a stop
  volatile sig_atomic_t ChildRunning = 0;  // a child has the terminal: a stop leaves it alone
  volatile sig_atomic_t ColourInLine = 0;  // line output may stop inside a colour
  volatile sig_atomic_t LineCursorHidden = 0;  // a line-mode program hid the cursor
  // Set by the handlers, taken by the main line.
  volatile sig_atomic_t ResizePending = 0;
  volatile sig_atomic_t RepaintPending = 0;

  // Leaving the screen (full or shared) and taking it again after a stop.
  char RestoreBytes[256] = {};
  std::size_t RestoreLength = 0;
  char ReenterBytes[256] = {};
  std::size_t ReenterLength = 0;
};

extern TerminalTty Tty;

// Opens the terminal and notes its modes (once).
void OpenTerminal();
// Non-canonical, no echo, CR as CR; signals stay on so that Ctrl-C still ends the program.
void EnterRawMode();
void LeaveRawMode();
// The bytes to write on leaving (and re-entering) the screen; empty: nothing to write.
void SetScreenBytes(std::string_view restore, std::string_view reenter);
// Writes everything, retrying after signals; async-signal-safe.
void WriteAll(int fd, const char* bytes, std::size_t length);
// Puts the terminal back as found; async-signal-safe (no stdio, no allocation).
void RestoreTerminalFromSignal();
// Takes the screen and modes again after a stop; async-signal-safe.
void ReenterTerminalFromSignal();
// Makes the process group the terminal's foreground one (nothing without a terminal). It is
// done even from the background, where it would otherwise stop the process: the program
// takes the terminal back that it handed to a child.
void SetForegroundGroup(pid_t group);
// True when the process is in the terminal's foreground process group (or has no
// terminal); async-signal-safe.
bool InForegroundFromSignal();
// Wakes a key wait (from a handler).
void WakeKeyWait();
void DrainWakePipe();
// Catches every signal whose default ends the process (restore, then the default
// action), TSTP and CONT (give the terminal back while stopped) and WINCH.
void InstallSignalHandlers();
