// The order in which VELTRAX starts, its command line and its usage text.
#pragma once
#include <string_view>

// Start-up from the self-check to the main menu; never returns.
[[noreturn]] void StartProgram(int argc, char** argv);
// Prints the usage text and ends the program with exit code 0.
[[noreturn]] void ShowUsage(std::string_view major, std::string_view minor);
