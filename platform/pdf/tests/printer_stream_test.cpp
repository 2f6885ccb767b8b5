// What the printer puts on paper for the bytes: types, lines and sheets.
#include "platform/pdf/printed_page.h"

#include <gtest/gtest.h>

using namespace std::string_literals;

namespace {

// Joins the runs with nothing between them, so line and page breaks don't show in the result.
std::string AllText(const PrintedDocument& d) {
  std::string s;
  for (const PrintedPage& page : d.Pages)
    for (const PrintedLine& line : page.Lines)
      for (const PrintedRun& run : line.Runs) s += run.Bytes;
  return s;
}

// The reference points into d, so d must outlive it; at() throws if the page, line or run is
// missing.
const PrintedRun& FirstRun(const PrintedDocument& d) { return d.Pages.at(0).Lines.at(0).Runs.at(0); }

}  // namespace

// Every case sends its controls and then one X, whose run must be as wide as the reciprocal of the
// characters an inch. Switches combine: double-width condensed elite is 2 / 20 = 0.1 inch, the
// same as plain pica, while ESC h 1 doubles pica to 0.2 inch and the height to 2.
TEST(PrinterStream, EachModelsTypeHasItsDotMatrixWidthAndHeight) {
  struct Case {
    const char* What;
    std::string Controls;
    double CharsPerInch;
    int Height;
  } cases[] = {
      {"power-on pica", "", 10, 1},
      {"elite", "\x1bM", 12, 1},
      {"pica again", "\x1bM\x1bP", 10, 1},
      {"condensed pica (SI)", "\x0f", 120.0 / 7, 1},
      {"condensed pica (ESC SI)", "\x1b\x0f", 120.0 / 7, 1},
      {"condensed elite", "\x1bM\x0f", 20, 1},
      {"condensed ended by DC2", "\x1b\x0f\x12", 10, 1},
      {"double width", "\x1bW1", 5, 1},
      {"double width, binary switch", std::string("\x1bW\x01", 3), 5, 1},
      {"double width off", "\x1bW1\x1bW0", 10, 1},
      {"EPSON title: double-width pica", "\x1bW1\x1bP\x12", 5, 1},
      {"EPSON body: double-width condensed elite", "\x1bW1\x1bM\x0f", 10, 1},
      {"EPSON long name: condensed elite", "\x1bW1\x1bM\x0f\x1bW0\x1b\x0f", 20, 1},
      {"STAR title: double size", "\x1bh1", 5, 2},
      {"STAR body", "\x1bh1\x1bh0", 10, 1},
      {"switch value the printers ignore", "\x1bW7", 10, 1},
  };
  for (const Case& c : cases) {
    const PrintedDocument d = ReadPrinterStream(c.Controls + "X\r\n");
    // Just the X may come out; a switch value taken for text would show up here.
    ASSERT_EQ(AllText(d), "X") << c.What;
    EXPECT_NEAR(FirstRun(d).CharWidth, 1.0 / c.CharsPerInch, 1e-9) << c.What;
    EXPECT_EQ(FirstRun(d).Height, c.Height) << c.What;
    // The line takes the height of its tallest run, here the only one.
    EXPECT_EQ(d.Pages[0].Lines[0].Height, c.Height) << c.What;
  }
}

TEST(PrinterStream, UnderlineCoversTheCaptionAndBlanksStandAsTheyAre) {
  const PrintedDocument d = ReadPrinterStream("     \x1b-1Nabywca:\x1b-0 x\r\n");
  const auto& runs = d.Pages.at(0).Lines.at(0).Runs;
  // Width and height stay the same throughout, so it is the underline alone that splits the line
  // into three runs. Five pica blanks put the second one at 5 x 0.1 = 0.5 inch.
  ASSERT_EQ(runs.size(), 3u);
  EXPECT_EQ(runs[0].Bytes, "     ");
  EXPECT_FALSE(runs[0].Underline);
  EXPECT_EQ(runs[1].Bytes, "Nabywca:");
  EXPECT_TRUE(runs[1].Underline);
  EXPECT_DOUBLE_EQ(runs[1].Left, 0.5);
  EXPECT_EQ(runs[2].Bytes, " x");
  EXPECT_FALSE(runs[2].Underline);
}

// The literals are broken after some hex escapes because a following letter from A to F would be
// read as part of the escape. The s suffix keeps the NULs inside the string.
TEST(PrinterStream, UnknownSequencesAndStrayControlBytesLeaveNothingOnPaper) {
  // ESC @ resets; ESC x, ESC *, ESC ( and ESC D carry parameters or data (a NUL and a
  // line feed among them); BEL, SOH, DEL, SO, DC4 and lone ESCs are stray.
  const std::string stream = "A\x1b@B\x07" "C\x1bx1D\x1b*\x00\x03\x00\x01\x02\x03" "E\x01\x7f"s +
                             "\x1b(U\x01\x00\x0a" "F\x1b\x1bJ\x10G\x1b" "D\x08\x10\x00H\x0e\x14\x1b\r\nI\x1b"s;
  const PrintedDocument d = ReadPrinterStream(stream);
  EXPECT_EQ(d.ForeignByteAt, -1) << "a NUL inside a command's data is no stray byte";
  ASSERT_EQ(d.Pages.size(), 1u);
  ASSERT_EQ(d.Pages[0].Lines.size(), 2u);
  std::string first;
  for (const PrintedRun& run : d.Pages[0].Lines[0].Runs) first += run.Bytes;
  EXPECT_EQ(first, "ABCDEFGH");
  EXPECT_EQ(d.Pages[0].Lines[1].Runs.at(0).Bytes, "I");
}

TEST(PrinterStream, CarriageReturnPrintsOverTheSameLine) {
  const PrintedDocument d = ReadPrinterStream("abc\r___\r\n");
  const auto& runs = d.Pages.at(0).Lines.at(0).Runs;
  // Both runs have the same type, but the head is back at 0 and not at 0.3, where the first run
  // ends, so a new run begins.
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_EQ(runs[0].Left, 0);
  EXPECT_EQ(runs[1].Left, 0);
  EXPECT_EQ(runs[1].Bytes, "___");
}

TEST(PrinterStream, FormFeedsAndLongPrintoutsMakeSheetsAsOnPaper) {
  struct Case {
    const char* What;
    std::string Stream;
    std::vector<std::vector<int>> LineTops;  // per sheet
  } cases[] = {
      {"form feed between two pages", "a\r\n\x0c\r\nb\r\n\x0c\r\n", {{0}, {1}}},
      {"a sheet without ink is left out", "a\x0c\x0c   \r\n\x0c" "b", {{0}, {0}}},
      {"line feed alone returns the head", "a\nb\n", {{0, 1}}},
      {"line feeds past the form flow on", std::string(PageLines + 1, '\n') + "z", {{1}}},
      {"text without a line end is printed", "tail", {{0}}},
  };
  // In the line feed case, 73 feeds are sent: the 72nd ends the blank first sheet and returns to
  // row 0, and the 73rd moves to row 1, where z is printed. In the case without ink, the three
  // blanks do make a line, but their sheet is still dropped.
  for (const Case& c : cases) {
    const PrintedDocument d = ReadPrinterStream(c.Stream);
    std::vector<std::vector<int>> tops;
    for (const PrintedPage& page : d.Pages) {
      tops.emplace_back();
      for (const PrintedLine& line : page.Lines) tops.back().push_back(line.Top);
    }
    EXPECT_EQ(tops, c.LineTops) << c.What;
  }
}

TEST(PrinterStream, APageHoldsItsLinesAndTheNextOneStartsTheNextSheet) {
  std::string stream;
  // One line more than the form holds: tops 0 to 71 fill the first sheet and the 73rd line opens
  // the second.
  for (int i = 0; i < PageLines + 1; ++i) stream += "x\r\n";
  PrintedDocument d = ReadPrinterStream(stream);
  ASSERT_EQ(d.Pages.size(), 2u);
  EXPECT_EQ(d.Pages[0].Lines.size(), static_cast<std::size_t>(PageLines));
  EXPECT_EQ(d.Pages[0].Lines.back().Top, PageLines - 1);
  EXPECT_EQ(d.Pages[1].Lines.at(0).Top, 0);

  // A double-size line that would hang over the bottom of the sheet starts the next one.
  stream.clear();
  // These 71 lines leave the head on row 71, where a line of height 2 would need 71 + 2 = 73 rows
  // of the 72.
  for (int i = 0; i < PageLines - 1; ++i) stream += "x\r\n";
  d = ReadPrinterStream(stream + "\x1bh1TITLE\x1bh0\r\nx\r\n");
  ASSERT_EQ(d.Pages.size(), 2u);
  EXPECT_EQ(d.Pages[0].Lines.size(), static_cast<std::size_t>(PageLines - 1));
  EXPECT_EQ(d.Pages[1].Lines.at(0).Top, 0);
  EXPECT_EQ(d.Pages[1].Lines.at(0).Height, 2);
  // The title fills rows 0 and 1: placing it moves the head down by its height less one, and the
  // line feed adds one more.
  EXPECT_EQ(d.Pages[1].Lines.at(1).Top, 2);
}

TEST(PrinterStream, ANulOutsideACommandMarksBinaryData) {
  // The length is given because the text would otherwise end at its first NUL. Of the two NULs, at
  // 2 and 4, the first is the one kept.
  EXPECT_EQ(ReadPrinterStream(std::string("ab\0c\0", 5)).ForeignByteAt, 2);
  EXPECT_EQ(ReadPrinterStream("abc").ForeignByteAt, -1);
}

TEST(PrinterStream, InkReachesTheLastMarkOrTheEndOfAnUnderline) {
  // Trailing blanks leave no ink, so two pica letters reach 0.2 inch; underlined, all five
  // characters count and reach 0.5.
  EXPECT_DOUBLE_EQ(ReadPrinterStream("ab   \r\n").Pages.at(0).InkRight, 0.2);
  EXPECT_DOUBLE_EQ(ReadPrinterStream("\x1b-1" "ab   \r\n").Pages.at(0).InkRight, 0.5);
  // 0xFF is put on the line like a character but leaves no ink, so this sheet is dropped as blank.
  EXPECT_TRUE(ReadPrinterStream("     \r\n\xff\r\n").Pages.empty());
}
