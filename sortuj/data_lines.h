// The lines of a data file as SORTUJ reads them: every line cut at 255 characters,
// held in one block of bytes (a length byte, then the line) so that a file of a
// million records fits in little more memory than the file itself.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "platform/memory.h"

struct TextWriter;

struct DataLines {
  std::vector<unsigned char, FillLaterAllocator<unsigned char>> Bytes;
};

// Where a line starts in DataLines::Bytes.
using LineRef = std::size_t;

inline LineRef FirstLine(const DataLines&) { return 0; }
inline LineRef EndOfLines(const DataLines& lines) { return lines.Bytes.size(); }
inline std::string_view LineAt(const DataLines& lines, LineRef at) {
  return {reinterpret_cast<const char*>(lines.Bytes.data() + at + 1), lines.Bytes[at]};
}
inline LineRef NextLine(const DataLines& lines, LineRef at) { return at + 1 + lines.Bytes[at]; }

// A copy of a short line by a few fixed moves: the general copy's set-up costs more than
// a line of a dozen bytes takes to move.
inline void CopyLineBytes(void* to, const void* from, std::size_t n) {
  auto* t = static_cast<unsigned char*>(to);
  const auto* f = static_cast<const unsigned char*>(from);
  if (n >= 16) {
    for (std::size_t i = 0; i + 16 < n; i += 16) std::memcpy(t + i, f + i, 16);
    std::memcpy(t + n - 16, f + n - 16, 16);
  } else if (n >= 8) {
    std::memcpy(t, f, 8);
    std::memcpy(t + n - 8, f + n - 8, 8);
  } else if (n >= 4) {
    std::memcpy(t, f, 4);
    std::memcpy(t + n - 4, f + n - 4, 4);
  } else {
    for (std::size_t i = 0; i < n; ++i) t[i] = f[i];
  }
}

// Appends a line; a longer one is cut to 255 characters as the reader cuts it.
void AppendLine(DataLines& lines, std::string_view line);

// The four record codes. A code line holds one of them and nothing else.
inline constexpr char SellerCode = '#';
inline constexpr char BuyerCode = '@';
inline constexpr char GoodsCode = '&';
inline constexpr char CreditorCode = '$';
inline bool IsCodeLine(std::string_view line) {
  return line.size() == 1 &&
         (line[0] == SellerCode || line[0] == BuyerCode || line[0] == GoodsCode || line[0] == CreditorCode);
}
inline bool IsCode(std::string_view line, char code) { return line.size() == 1 && line[0] == code; }
// Field lines that follow a code line: four for a party, three for goods.
inline int FieldCountOf(char code) { return code == GoodsCode ? 3 : 4; }

// Reading the lines in order the way the passes read the file: a read at the end of
// the file gives an empty line.
struct LineReader {
  const DataLines* Lines = nullptr;
  LineRef Pos = 0;
};
inline bool LinesEnded(const LineReader& r) { return r.Pos >= r.Lines->Bytes.size(); }
inline std::string_view ReadLine(LineReader& r) {
  if (LinesEnded(r)) return {};
  std::string_view line = LineAt(*r.Lines, r.Pos);
  r.Pos = NextLine(*r.Lines, r.Pos);
  return line;
}

// Reads the whole file (0x1A ends it). Returns a DOS error, 0 on success.
int LoadDataLines(const std::string& hostPath, DataLines& lines);
// Writes every line, each ended by CR LF.
void WriteDataLines(TextWriter& w, const DataLines& lines);
