#include "ordan2/line_source.h"

#include <cstring>

namespace {

bool NextChunk(LineSource& s) {
  if (s.Reader) {
    TextReader& r = *s.Reader;
    r.Pos = r.End;  // everything handed out so far is consumed
    if (TextEof(r)) return false;
    s.Next = r.Buffer.data() + r.Pos;
    s.Limit = r.Buffer.data() + r.End;
    return true;
  }
  if (s.MemoryTaken || s.Memory.empty()) return false;
  s.MemoryTaken = true;
  s.Next = s.Memory.data();
  s.Limit = s.Memory.data() + s.Memory.size();
  return true;
}

}  // namespace

void OpenFileLines(LineSource& source, TextReader& openReader) {
  source = LineSource{};
  source.Reader = &openReader;
}

void OpenMemoryLines(LineSource& source, std::string_view bytes) {
  source = LineSource{};
  source.Memory = bytes;
}

std::string_view ReadLine(LineSource& s) {
  s.Carry.clear();
  if (s.Ended) return {};
  for (;;) {
    if (s.Next == s.Limit && !NextChunk(s)) {
      // The end of the file ends this line; a CR just before it is part of the text.
      s.Ended = true;
      return s.Carry;
    }
    auto avail = static_cast<std::size_t>(s.Limit - s.Next);
    const char* lf = static_cast<const char*>(std::memchr(s.Next, '\n', avail));
    if (!lf) {
      s.Carry.append(s.Next, avail);
      s.Next = s.Limit;
      continue;
    }
    std::string_view line;
    if (s.Carry.empty()) {
      line = std::string_view(s.Next, static_cast<std::size_t>(lf - s.Next));
    } else {
      s.Carry.append(s.Next, static_cast<std::size_t>(lf - s.Next));
      line = s.Carry;
    }
    s.Next = lf + 1;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return line;
  }
}
