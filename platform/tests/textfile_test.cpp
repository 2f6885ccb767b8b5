/*
 * Checks the text reader and writer through real files in scratch directories. Reading by copied
 * line, by view and by buffered lines must give the same lines for the same bytes, also where a
 * line crosses the end of the buffer. The writer tests look at the exact bytes left on disk, with
 * links and an old end-of-file mark in the way.
 */
#include "platform/textfile.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <vector>

#include "platform/line_sweep.h"
#include "tests/support/tmux_session.h"

namespace {

// Reads a file of the given bytes line by line until TextEof. A view is copied into a string at
// once, because the next read may move or overwrite the buffer it points into.
std::vector<std::string> ReadAll(const std::string& bytes, std::size_t max = 255, bool ctrlZ = true,
                                 bool view = false) {
  std::string dir = ScratchDir("textfile");
  std::string path = dir + "/f.txt";
  WriteFileBytes(path, bytes);
  TextReader r;
  EXPECT_EQ(OpenTextReader(r, path, ctrlZ), 0);
  std::vector<std::string> lines;
  while (!TextEof(r)) lines.push_back(view ? std::string(ReadTextLineView(r, max)) : ReadTextLine(r, max));
  CloseTextReader(r);
  return lines;
}

}  // namespace

TEST(TextReader, ReadsLinesAsTheDosRunTimeDid) {
  struct Case {
    std::string Bytes;
    std::vector<std::string> Lines;
  } cases[] = {
      {"", {}},
      {"a\r\nb\r\n", {"a", "b"}},
      {"a\nb", {"a", "b"}},               // LF alone; no final line end
      {"a\r\n\r\nb\r\n", {"a", "", "b"}},
      {"a\rb\r\n", {"a\rb"}},             // a lone CR is a character
      {"a\r\nb\x1A" "c\r\n", {"a", "b"}},  // 0x1A ends the file
  };
  for (const Case& c : cases) EXPECT_EQ(ReadAll(c.Bytes), c.Lines) << c.Bytes;
  EXPECT_EQ(ReadAll("a\x1A" "b", 255, false), (std::vector<std::string>{"a\x1A" "b"}));
}

TEST(TextReader, CutsLongLinesAndSkipsTheirRest) {
  // More than the 262144 bytes of one read, so the end of the line isn't in the first chunk.
  std::string longLine(300000, 'x');  // crosses the reader's buffer too
  auto lines = ReadAll(longLine + "\r\nnext\r\n");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], std::string(255, 'x'));
  EXPECT_EQ(lines[1], "next");
  EXPECT_EQ(ReadAll(std::string(150, 'y') + "\n", 100)[0], std::string(100, 'y'));
}

TEST(TextReader, TheViewReaderReadsWhatTheCopyingOneReads) {
  // Lines around the end of the reader's 256 KiB buffer, a CR LF split by it included.
  std::string bytes;
  // Overshoots or just meets the size; the resize then leaves one byte less than a chunk, so that
  // the CR added next fills it and the LF starts the next read.
  for (int i = 0; bytes.size() < 262143; ++i) bytes += "line " + std::to_string(i) + "\r\n";
  bytes.resize(262143);  // the CR is the buffer's last byte
  bytes += "\r\nab\r\n" + std::string(300, 'z') + "\nend";
  // The 300 z's are longer than both limits, so cutting is compared as well.
  for (std::size_t cut : {std::size_t{255}, std::size_t{100}})
    EXPECT_EQ(ReadAll(bytes, cut, true, true), ReadAll(bytes, cut, true, false));
}

TEST(TextWriter, EndsLinesWithCrLfAndAppendsOverAnEndOfFileMark) {
  std::string dir = ScratchDir("textwriter");
  std::string path = dir + "/f.txt";
  TextWriter w;
  ASSERT_EQ(CreateTextWriter(w, path), 0);
  WriteTextLine(w, "#");
  WriteTextLine(w, "Firma");
  ASSERT_EQ(CloseTextWriter(w), 0);
  EXPECT_EQ(ReadFileBytes(path), "#\r\nFirma\r\n");

  // 4 bytes with the mark last: the append cuts the file to 3 and goes on from there.
  WriteFileBytes(path, "a\r\n\x1A");
  ASSERT_EQ(AppendTextWriter(w, path), 0);
  WriteTextLine(w, "b");
  ASSERT_EQ(CloseTextWriter(w), 0);
  EXPECT_EQ(ReadFileBytes(path), "a\r\nb\r\n");
}

TEST(TextWriter, AFreshFileNeverFollowsAPlantedLink) {
  std::string dir = ScratchDir("fresh");
  WriteFileBytes(dir + "/victim", "keep");
  // A plain create would follow this link and empty victim.
  ASSERT_EQ(symlink((dir + "/victim").c_str(), (dir + "/tmp").c_str()), 0);
  TextWriter w;
  ASSERT_EQ(CreateTextWriterFresh(w, dir + "/tmp"), 0);
  WriteTextLine(w, "new");
  ASSERT_EQ(CloseTextWriter(w), 0);
  EXPECT_EQ(ReadFileBytes(dir + "/victim"), "keep");
  EXPECT_EQ(ReadFileBytes(dir + "/tmp"), "new\r\n");
}

TEST(TextReader, BufferedLinesAreTheLinesTheViewReaderGives) {
  std::string bytes;
  // Lengths run from 0 to 39, so lines both shorter and longer than the limit of 20 occur; every
  // third line ends in LF alone.
  for (int i = 0; i < 300; ++i) bytes += std::string(static_cast<std::size_t>(i % 40), 'a' + i % 26) + (i % 3 ? "\r\n" : "\n");
  bytes += "tail without an end";
  std::string dir = ScratchDir("buffered");
  WriteFileBytes(dir + "/f", bytes);
  TextReader r;
  ASSERT_EQ(OpenTextReader(r, dir + "/f"), 0);
  ReadRestOfText(r);
  std::vector<std::string> taken;
  // Takes the lines that have an end. The last one has none and is left to the view reader, which
  // accepts the end of the file in its place.
  TakeBufferedLines(r, 20, [&](std::string_view line) { taken.emplace_back(line); });
  while (!TextEof(r)) taken.emplace_back(ReadTextLineView(r, 20));  // the unended tail
  CloseTextReader(r);
  EXPECT_EQ(taken, ReadAll(bytes, 20));
}

TEST(TextReader, TheRestTakenWholeIsTheFileFromWhereTheReaderStood) {
  std::string dir = ScratchDir("takerest");
  WriteFileBytes(dir + "/f", "first\r\nsecond\r\n\x1athird");
  for (bool stopAtCtrlZ : {true, false}) {
    TextReader r;
    ASSERT_EQ(OpenTextReader(r, dir + "/f", stopAtCtrlZ), 0);
    // This read already brings more than its own line into the buffer, so the rest has to be taken
    // from there and not from the descriptor's position.
    EXPECT_EQ(ReadTextLine(r), "first");
    const FillLaterBytes rest = TakeRestOfText(r);
    EXPECT_EQ(std::string(rest.begin(), rest.end()), stopAtCtrlZ ? "second\r\n" : "second\r\n\x1athird");
    EXPECT_TRUE(TextEof(r));
    EXPECT_EQ(r.Error, 0);
    CloseTextReader(r);
  }
}

TEST(TextWriter, AnAppendThroughALinkGoesToItsFileAndTheLinkStays) {
  const std::string dir = ScratchDir("appendlink");
  ASSERT_EQ(mkdir((dir + "/real").c_str(), 0755), 0);
  WriteFileBytes(dir + "/real/DANE.DAT", "@\r\n");
  ASSERT_EQ(symlink("real/DANE.DAT", (dir + "/DANE.DAT").c_str()), 0);
  TextWriter w;
  ASSERT_EQ(AppendTextWriter(w, dir + "/DANE.DAT"), 0);
  WriteTextLine(w, "Nabywca");
  ASSERT_EQ(CloseTextWriter(w), 0);
  EXPECT_EQ(ReadFileBytes(dir + "/real/DANE.DAT"), "@\r\nNabywca\r\n");
  struct stat st;
  ASSERT_EQ(lstat((dir + "/DANE.DAT").c_str(), &st), 0);
  // A writer that replaced the name instead of writing through it would leave a regular file here.
  EXPECT_TRUE(S_ISLNK(st.st_mode));
}
