// Running the built sortuj as a process in a directory of fixtures.
#pragma once
#include <sys/types.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

struct ToolRun {
  int ExitCode = -1;  // -1 when ended by a signal
  int Signal = 0;
  std::string Out;
  std::string Err;
};

// Runs sortuj with the arguments in dir; stdin is a pipe that carries `keys` and then
// ends. Extra environment entries are "NAME=value".
ToolRun RunSortuj(const std::string& dir, const std::vector<std::string>& args, const std::string& keys = "",
                  const std::vector<std::string>& env = {});

// A running sortuj whose stdin stays open until the test writes keys or closes it.
struct ToolProcess {
  pid_t Pid = -1;
  int In = -1, OutFd = -1;
  std::string Out;
};
ToolProcess StartSortuj(const std::string& dir, const std::vector<std::string>& args);
// Reads the output until it holds the text (true) or timeoutMs passes (false).
bool ReadOutputUntil(ToolProcess& p, std::string_view text, int timeoutMs);
// Reads the output until the tool closes it by ending (true) or timeoutMs passes.
bool ReadOutputToEnd(ToolProcess& p, int timeoutMs);
bool StillRunning(const ToolProcess& p);
void SendKeys(ToolProcess& p, const std::string& keys);
// Closes stdin, reads the rest of the output and waits for the end; the exit code.
int FinishTool(ToolProcess& p);

// What the tool's line output looks like on stdout for the given Mazovia text.
std::string ScreenBytes(std::string_view mazovia);
// Lines joined and each ended with CR LF, as a data file holds them.
std::string DataFile(std::initializer_list<std::string_view> lines);
std::string DataFile(const std::vector<std::string>& lines);
