// Child programs, run without a shell: an argument vector, never a command string.
#pragma once
#include <optional>
#include <string>
#include <vector>

enum class ChildScreen {
  Terminal,  // the child has the terminal (normal screen) while the program waits
  Shared,    // the child draws onto the screen the program shows; repainted afterwards
  Captured,  // the child's output is collected (its keyboard is empty)
  // An interactive shell: the terminal as Terminal, the child in a process group of its
  // own that is the terminal's foreground, so that its job control works and Ctrl-C or
  // Ctrl-Z reach it and not the waiting program.
  Interactive,
};

struct ChildRun {
  bool Started = false;
  int DosError = 0;  // why it could not be started (DOS error number)
  int ExitCode = 0;
  std::string Output;  // Captured: everything it wrote, as bytes
};

// The first of the directories (host paths) that holds an executable file `name`.
std::optional<std::string> FindProgram(const std::string& name, const std::vector<std::string>& dirs);

ChildRun RunChildProgram(const std::string& hostPath, const std::vector<std::string>& args,
                         ChildScreen screen);

// The user's command interpreter: COMSPEC where it is set, else SHELL, else /bin/sh.
std::string CommandInterpreter();
