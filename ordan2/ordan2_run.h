// The whole run of ORDAN2 for a command line; ends the program with its exit code.
#pragma once
#include <string>
#include <vector>

[[noreturn]] void RunOrdan2(const std::vector<std::string>& args);
