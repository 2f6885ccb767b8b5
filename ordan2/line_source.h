// Lines of a data file as the tool's text streams delivered them: CR LF or LF ends a
// line, no length limit, and an end flag that a read sets when it meets the end of the
// file instead of a line end (so "x" at the very end sets it, "x" CR LF does not, and
// the read after that gives an empty line and sets it).
#pragma once
#include <string_view>

struct LineSource {
  const char* Next = nullptr;
  const char* Limit = nullptr;
  bool Ended = false;
};

// The lines of the file's bytes, which stay in memory while they are read.
void OpenMemoryLines(LineSource& source, std::string_view bytes);
// The next line without its line end; valid as long as the bytes are. After the end has
// been met every read gives an empty line.
std::string_view ReadLine(LineSource& source);
