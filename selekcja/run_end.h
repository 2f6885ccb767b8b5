// The ways a run of SELEKCJA ends; each gives the text cursor its underline back.
#pragma once
#include <string_view>

// The orderly end: exit code 0.
[[noreturn]] void EndRun();
// An input/output failure: the run-time error report, the error's number as exit code.
[[noreturn]] void EndWithRunTimeError(int code, std::string_view fileName);
