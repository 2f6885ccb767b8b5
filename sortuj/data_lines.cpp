#include "sortuj/data_lines.h"

#include <algorithm>

#include "platform/textfile.h"

void AppendLine(DataLines& lines, std::string_view line) {
  std::size_t n = std::min(line.size(), MaxTextLength);
  const auto* bytes = reinterpret_cast<const unsigned char*>(line.data());
  lines.Bytes.push_back(static_cast<unsigned char>(n));
  lines.Bytes.insert(lines.Bytes.end(), bytes, bytes + n);
}

int LoadDataLines(const std::string& hostPath, DataLines& lines) {
  lines.Bytes.clear();
  TextReader r;
  int err = OpenTextReader(r, hostPath);
  if (err) return err;
  while (!TextEof(r)) AppendLine(lines, ReadTextLineView(r, MaxTextLength));
  err = r.Error;
  CloseTextReader(r);
  return err;
}

void WriteDataLines(TextWriter& w, const DataLines& lines) {
  for (LineRef at = FirstLine(lines); at < EndOfLines(lines); at = NextLine(lines, at))
    WriteTextLine(w, LineAt(lines, at));
}
