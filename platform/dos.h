// DOS services on Linux: error numbers, the one drive C: rooted at "/", file names
// that ignore ASCII letter case, the run-time error report and the program exit.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dos_errors.h"

// Ends the program the way the run-time did on an I/O error: the terminal is put back,
// "Runtime error N" is reported with the file it concerns, and N is the exit code.
[[noreturn]] void RunTimeError(int code, std::string_view fileName);

// Ends the program; the terminal is put back first.
[[noreturn]] void ExitProgramWithCode(int code);
// The same with a line on standard error, for a program that can't run at all.
[[noreturn]] void ExitWithErrorLine(std::string_view mazovia, int code);
// Tests replace the end of the process (the hook must not return); nullptr: exit.
void SetExitHook(void (*hook)(int code));

// Something that must run before the process ends on any path (the terminal layer
// puts the screen back here). Runs once, in the reverse order of registration.
void RegisterExitRestore(void (*restore)());
void RunExitRestores();

// Paths. DOS form: "C:\WORK\DANE" (drive C: is "/"; other letters only where
// VELTRAX_DRIVE_<L> maps them, and a path lies on the drive of the longest mapped
// directory that holds it, see drives.h). Host form: a Linux path.
std::string HostToDosPath(const std::string& host);
// Converts a DOS-form or relative path to the host; nullopt for a drive that isn't there.
std::optional<std::string> DosToHostPath(std::string_view dos);

// The current directory in DOS form ("C:\" for the root, no trailing backslash otherwise).
std::string GetCurrentDir();
int ChangeDir(std::string_view dosPath);  // DOS error, 0 on success

// Resolves a name the way DOS looked it up: the exact name, else an existing entry of
// the same directory whose name differs only in ASCII letter case (every component).
// Returns the host path of the existing file or directory, or nullopt.
std::optional<std::string> FindExisting(std::string_view dosPath);

// The host path a new file of this name gets: an existing entry of another case is
// reused, otherwise the name as given.
std::string HostPathForWrite(std::string_view dosPath);

// True when the name is an existing regular file (DOS: normal and system files).
bool RegularFileExists(std::string_view dosPath);
// True when the name is an existing entry that is neither a regular file nor a directory
// (a FIFO, a device, a socket, or a link to one of them).
bool SpecialFileExists(std::string_view dosPath);

// Directory of the running executable (host form, no trailing slash).
std::string ExecutableDir();
// Host path of the running executable.
std::string ExecutablePath();

std::optional<std::string> GetEnv(const char* name);
