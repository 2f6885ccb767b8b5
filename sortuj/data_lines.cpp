#include "sortuj/data_lines.h"

#include <algorithm>
#include <cstring>

#include "platform/memory.h"
#include "platform/line_sweep.h"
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
  // A line keeps no more bytes than it had in the file, where its line end stood in for
  // the length byte; only a last line without an end has one more. The block is made
  // that large at once and filled in place: a million records are read in a fraction of
  // the time that growing it line by line takes.
  auto& bytes = lines.Bytes;
  ReserveMemory(bytes, r.SizeAtOpen + 1);
  bytes.resize(r.SizeAtOpen + 1);
  std::size_t used = 0, room = bytes.size();
  unsigned char* to = bytes.data();
  auto put = [&](std::string_view line) __attribute__((always_inline)) {
    const std::size_t n = std::min(line.size(), MaxTextLength);
    if (room - used < n + 1) {  // the file has grown since it was opened
      bytes.resize(std::max(used + n + 1, room + room / 2));
      to = bytes.data();
      room = bytes.size();
    }
    to[used] = static_cast<unsigned char>(n);
    CopyLineBytes(to + used + 1, line.data(), n);
    used += n + 1;
  };
  while (!TextEof(r)) {
    TakeBufferedLines(r, MaxTextLength, put);
    if (!TextEof(r)) put(ReadTextLineView(r, MaxTextLength));
  }
  bytes.resize(used);
  err = r.Error;
  CloseTextReader(r);
  return err;
}

void WriteDataLines(TextWriter& w, const DataLines& lines) {
  for (LineRef at = FirstLine(lines); at < EndOfLines(lines); at = NextLine(lines, at))
    WriteTextLine(w, LineAt(lines, at));
}
