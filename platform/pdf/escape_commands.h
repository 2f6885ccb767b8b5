// The printers' ESC commands that the printouts don't use: how many bytes follow the
// command byte, so that a stream from elsewhere has its parameters and graphics data
// skipped instead of printed as characters.
#pragma once
#include <cstddef>
#include <string_view>

// `at` is the position of the command byte (the one after ESC). The count may reach past
// the end of a cut-off stream.
std::size_t EscapeParameterLength(std::string_view bytes, std::size_t at);
