// The run-time's line input: typed keys echoed into the output window, backspace
// taking back the last one, Enter ending the line.
#pragma once
#include <cstddef>
#include <string>

// Reads one line with echo and backspace, at most maxLength characters.
std::string ReadLn(std::size_t maxLength = 255);
