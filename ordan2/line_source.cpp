#include "ordan2/line_source.h"

#include <cstring>

void OpenMemoryLines(LineSource& source, std::string_view bytes) {
  source = LineSource{};
  source.Next = bytes.data();
  source.Limit = bytes.data() + bytes.size();
}

std::string_view ReadLine(LineSource& s) {
  if (s.Ended) return {};
  const auto avail = static_cast<std::size_t>(s.Limit - s.Next);
  const char* lf = avail ? static_cast<const char*>(std::memchr(s.Next, '\n', avail)) : nullptr;
  if (!lf) {
    // The end of the file ends this line; a CR just before it is part of the text.
    s.Ended = true;
    return {s.Next, avail};
  }
  std::string_view line(s.Next, static_cast<std::size_t>(lf - s.Next));
  s.Next = lf + 1;
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  return line;
}
