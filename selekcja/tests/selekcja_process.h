// Runs the built selekcja as a process in a directory, its keys piped on standard input,
// without a controlling terminal (so it never draws on the developer's screen).
#pragma once
#include <string>
#include <vector>

struct SelekcjaRun {
  int ExitCode = -1;  // -1 when it did not end normally
  int Signal = 0;     // the signal that ended it, 0 otherwise
  bool TimedOut = false;
  std::string Out, Err;
};

// keys: the bytes a terminal would send ("\n" Enter, "\x1b[3~" Del); the end of them
// reads as Esc. env entries are "NAME=value" added to the environment.
SelekcjaRun RunSelekcjaIn(const std::string& dir, const std::vector<std::string>& args,
                          const std::string& keys, const std::vector<std::string>& env = {});

// A run that is left waiting for keys (kill and lock tests).
struct StartedSelekcja {
  int Pid = -1;
  int KeysFd = -1;  // write end of its standard input
  int OutFd = -1, ErrFd = -1;
};
StartedSelekcja StartSelekcjaIn(const std::string& dir, const std::vector<std::string>& args,
                                const std::vector<std::string>& env = {});
// Polls its standard output until it holds the text; true if it did within timeoutMs.
bool WaitForOutput(StartedSelekcja& started, std::string& out, const std::string& text,
                   int timeoutMs = 5000);
// Sends the keys, closes its input and collects the rest until it ends.
SelekcjaRun FinishSelekcja(StartedSelekcja& started, const std::string& keys,
                           std::string outSoFar = {}, int timeoutMs = 10000);
// SIGKILL, then reaps it.
void KillSelekcja(StartedSelekcja& started);

// Lines joined with CR LF after each one.
std::string Crlf(const std::vector<std::string>& lines);
bool FileExists(const std::string& path);
// A fresh empty directory for one test; removed when the test program ends, unless a
// test failed (then it stays for a look).
std::string ScratchDir(const std::string& tag);
// Polls until the file holds exactly these bytes; true if it did within timeoutMs.
bool WaitForFileBytes(const std::string& path, const std::string& bytes, int timeoutMs = 10000);
// The names in a directory, sorted.
std::vector<std::string> DirectoryNames(const std::string& dir);
