// Runs the built ordan2 as a process in a directory and collects what it left behind.
#pragma once
#include <string>
#include <vector>

struct ToolRun {
  int ExitCode = -1;   // -1 when it did not end normally
  int Signal = 0;      // the signal that ended it, 0 otherwise
  bool TimedOut = false;
  std::string Out, Err;
};

// env entries are "NAME=value" added to the test's own environment; asUid >= 0 runs it
// as that user (a test running as root).
ToolRun RunOrdan2In(const std::string& dir, const std::vector<std::string>& args,
                    const std::vector<std::string>& env = {}, int asUid = -1);

// A run started without waiting for it (the lock test).
struct StartedRun {
  int Pid = -1;
  int OutFd = -1, ErrFd = -1;
};
StartedRun StartOrdan2In(const std::string& dir, const std::vector<std::string>& args,
                         const std::vector<std::string>& env = {}, int asUid = -1);
// Collects its output until it ends or timeoutMs passes (then it is killed).
ToolRun FinishRun(StartedRun& started, int timeoutMs = 10000);
// True when nothing has ended it within waitMs (its output is not read meanwhile).
bool StillRunningAfter(const StartedRun& started, int waitMs);

// Lines joined with CR LF after each one.
std::string Crlf(const std::vector<std::string>& lines);
// The bytes the terminal receives for a Mazovia text of the program.
std::string ShownOnTerminal(const std::string& mazovia);
bool FileExists(const std::string& path);
// A fresh empty directory, removed with everything in it when the test program ends.
std::string ScratchDirectory(const std::string& tag);
