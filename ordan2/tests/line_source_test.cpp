// The line reader: line ends, the end flag of the last read, and lines that run over
// the file reader's chunks, from memory and from a file read whole alike.
#include "ordan2/line_source.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/textfile.h"
#include "tests/support/case_table.h"
#include "tests/support/scratch_files.h"
#include "tests/support/tmux_session.h"

namespace {

struct Read {
  std::string Line;
  bool Ended;
  bool operator==(const Read&) const = default;
};

void PrintTo(const Read& r, std::ostream* os) { *os << "{\"" << r.Line << "\", " << r.Ended << "}"; }

std::vector<Read> ReadAll(LineSource& s, std::size_t reads) {
  std::vector<Read> out;
  for (std::size_t i = 0; i < reads; ++i) {
    std::string line(ReadLine(s));
    out.push_back({line, s.Ended});
  }
  return out;
}

struct LineCase {
  const char* Name;
  std::string Bytes;
  std::vector<Read> Reads;
};

const std::string Long(300000, 'q');  // longer than one chunk of the file reader
// A CR LF split across the reader's first two chunks of 256 KiB.
const std::string SplitCrLf = std::string((1 << 18) - 1, 's') + "\r\nz";

std::vector<LineCase> LineCases() {
  return {
      {"Empty", "", {{"", true}, {"", true}}},
      {"CrLfThenTheEnd", "a\r\n", {{"a", false}, {"", true}}},
      {"NoLineEndAtTheEnd", "a\r\nb", {{"a", false}, {"b", true}, {"", true}}},
      {"LineFeedAlone", "a\nb\n", {{"a", false}, {"b", false}, {"", true}}},
      {"EmptyLines", "\r\n\n", {{"", false}, {"", false}, {"", true}}},
      {"CarriageReturnKeptInsideAndAtTheVeryEnd", "a\rb\r\nc\r", {{"a\rb", false}, {"c\r", true}}},
      {"OnlyOneCarriageReturnBelongsToTheLineEnd", "a\r\r\n", {{"a\r", false}, {"", true}}},
      {"CtrlZIsText", "a\x1A" "b\r\n\x1A", {{"a\x1A" "b", false}, {"\x1A", true}}},
      {"LineLongerThanAChunk", Long + "\r\n" + Long, {{Long, false}, {Long, true}}},
      {"CrLfAcrossChunks", SplitCrLf, {{SplitCrLf.substr(0, (1 << 18) - 1), false}, {"z", true}}},
  };
}


class LineTable : public ::testing::TestWithParam<LineCase> {};

TEST_P(LineTable, MemoryAndFileReadAlike) {
  const LineCase& c = GetParam();
  LineSource memory;
  OpenMemoryLines(memory, c.Bytes);
  EXPECT_EQ(ReadAll(memory, c.Reads.size()), c.Reads);

  std::string dir = ScratchDir("ordan2-lines");
  WriteFileBytes(dir + "/F.DAT", c.Bytes);
  // As the tool reads it: the whole file into memory, 0x1A an ordinary byte.
  TextReader reader;
  ASSERT_EQ(OpenTextReader(reader, dir + "/F.DAT", false), 0);
  const FillLaterBytes bytes = TakeRestOfText(reader);
  CloseTextReader(reader);
  LineSource file;
  OpenMemoryLines(file, std::string_view(bytes.data(), bytes.size()));
  EXPECT_EQ(ReadAll(file, c.Reads.size()), c.Reads);
}

INSTANTIATE_TEST_SUITE_P(Lines, LineTable, ::testing::ValuesIn(LineCases()),
                         CaseName());

}  // namespace
