// A file name as a DOS program took it from its command line.
#pragma once
#include <string>
#include <string_view>

// Cut to 255 characters, the default extension added when it has no ".", the letters a
// to z made capitals (other bytes, Polish letters included, stay as they are).
std::string DosFileNameFromArgument(std::string_view argument, std::string_view defaultExtension);
