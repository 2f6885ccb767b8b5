// Lines of a data file as the tool's text streams delivered them: CR LF or LF ends a
// line, no length limit, and an end flag that a read sets when it meets the end of the
// file instead of a line end (so "x" at the very end sets it, "x" CR LF does not, and
// the read after that gives an empty line and sets it).
#pragma once
#include <string>
#include <string_view>

#include "platform/textfile.h"

struct LineSource {
  TextReader* Reader = nullptr;  // the file, read chunk by chunk
  std::string_view Memory;       // or bytes already in memory
  bool MemoryTaken = false;
  const char* Next = nullptr;
  const char* Limit = nullptr;
  std::string Carry;  // a line that runs over the end of a chunk
  bool Ended = false;
};

void OpenFileLines(LineSource& source, TextReader& openReader);
void OpenMemoryLines(LineSource& source, std::string_view bytes);
// The next line without its line end; valid until the next read. After the end has
// been met every read gives an empty line.
std::string_view ReadLine(LineSource& source);
