// A built tool run as a child process in a directory: keys piped on its standard input,
// its standard output and error collected, and no controlling terminal (it runs in a
// session of its own), so that it never reads the developer's keyboard or draws on the
// developer's screen.
#pragma once
#include <sys/types.h>

#include <string>
#include <string_view>
#include <vector>

// A tool that hangs is ended after this long, so that its test fails instead.
constexpr int ToolTimeLimitMs = 30000;

struct ToolRun {
  int ExitCode = -1;  // -1 when it did not end normally
  int Signal = 0;     // the signal that ended it, 0 otherwise
  bool TimedOut = false;
  std::string Out, Err;
};

// A tool started without waiting for it; its input stays open until FinishTool.
struct ToolProcess {
  pid_t Pid = -1;
  int KeysFd = -1;  // write end of its standard input
  int OutFd = -1, ErrFd = -1;
  std::string Out, Err;  // what it wrote so far
};

// `program` is the name of a program in BinDir(), or an absolute path (a system tool).
// env entries are "NAME=value", put in place of the test's own entry of that name or
// added; asUid >= 0 runs it as that user and group (a test running as root).
ToolProcess StartTool(const std::string& program, const std::string& dir, const std::vector<std::string>& args,
                      const std::vector<std::string>& env = {}, int asUid = -1);
// Starts it, sends the keys (the bytes a terminal sends: "\r" Enter, "\x1b[3~" Del),
// ends its input and collects everything until it ends.
ToolRun RunTool(const std::string& program, const std::string& dir, const std::vector<std::string>& args,
                const std::string& keys = "", const std::vector<std::string>& env = {}, int asUid = -1);

// False when the tool ended without taking all of them.
bool SendKeys(ToolProcess& tool, std::string_view keys);
// Reads its output until its standard output holds the text (true), or it ends or
// timeoutMs passes without it (false).
bool ReadOutputUntil(ToolProcess& tool, std::string_view text, int timeoutMs);
// Reads its output until the tool closes it by ending (true) or timeoutMs passes.
bool ReadOutputToEnd(ToolProcess& tool, int timeoutMs);
// Asks without waiting and without taking its exit status away from FinishTool.
bool StillRunning(const ToolProcess& tool);
// Sends the keys, ends its input, collects the rest of its output and waits for its end
// (killing it after timeoutMs). The run's Out and Err hold all it wrote, the parts read
// before included, which also stay in the process's own.
ToolRun FinishTool(ToolProcess& tool, std::string_view keys = "", int timeoutMs = ToolTimeLimitMs);
// SIGKILL, then reaps it.
void KillTool(ToolProcess& tool);

// What a tool's line output puts on a pipe for one of its Mazovia texts: the terminal
// layer writes UTF-8.
std::string ShownOnTerminal(std::string_view mazovia);
