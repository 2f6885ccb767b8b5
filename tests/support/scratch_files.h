// Fixture files and the directories that hold them, for tests that run a tool on them.
#pragma once
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

// A fresh empty directory for one test; removed with everything in it when the test
// program ends, unless a test failed (then it stays for a look).
std::string ScratchDir(const std::string& tag);
// The same below another directory than the usual one for temporary files.
std::string ScratchDirBelow(const std::string& base, const std::string& tag);
// Lines joined and each ended with CR LF, as a data file holds them.
std::string Crlf(std::initializer_list<std::string_view> lines);
std::string Crlf(const std::vector<std::string>& lines);
// True for anything at the path, a dangling link included.
bool FileExists(const std::string& path);
// The names in a directory, sorted bytewise.
std::vector<std::string> DirectoryNames(const std::string& dir);
// Waits until the file holds exactly these bytes; true if it did within timeoutMs.
bool WaitForFileBytes(const std::string& path, const std::string& bytes, int timeoutMs = 10000);
// Waits until the file is there and its bytes pass the test.
bool WaitForFile(const std::string& path, const std::function<bool(const std::string&)>& holds, int timeoutMs = 10000);
