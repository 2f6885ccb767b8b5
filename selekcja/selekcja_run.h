// One run of SELEKCJA from its command line to its end (never returns).
#pragma once
#include <string>
#include <vector>

[[noreturn]] void RunSelekcja(const std::vector<std::string>& args);
