/*
 * Checks how the text of the data file is read: finding records by their code lines, reading their
 * fields, and converting rates, NIP numbers and file names. The record tests write raw bytes and
 * read them back through a TextReader, as the lists do; the others call one conversion on a table
 * of inputs.
 */
#include "veltrax/database/data_file_format.h"

#include "veltrax/database/load_data_file.h"
#include "veltrax/database/nip.h"
#include "veltrax/database/tests/database_fixture.h"

namespace {

using FormatTest = DatabaseTest;

// Every record of one kind as the lists find them, from the file's start.
std::vector<std::vector<std::string>> RecordsOf(const std::string& host, char code, int fieldCount) {
  TextReader r;
  EXPECT_EQ(OpenTextReader(r, host), 0);
  std::vector<std::vector<std::string>> out;
  std::string line;
  while (SeekRecord(r, code, line)) {
    // Sized before the pointers are taken, since growing the vector later would leave them
    // pointing at freed strings.
    std::vector<std::string> fields(static_cast<std::size_t>(fieldCount));
    std::vector<std::string*> p;
    for (auto& f : fields) p.push_back(&f);
    // The fields are taken right after the code line, so the next search starts behind them.
    ReadFieldLines(r, p.data(), fieldCount);
    out.push_back(fields);
  }
  CloseTextReader(r);
  return out;
}

}  // namespace

// A record is a code line and the next four lines, whatever these hold. In the record cut short,
// the lines after the first "#" are A, B, # and E, so the second code is used up as a field; F, G
// and H are then passed over, being no code lines. The line of 300 characters begins with "#" but
// must not count as a code once it is cut or its blanks are ignored.
TEST_F(FormatTest, TheSearchTakesWholeCodeLinesAndCutFields) {
  const std::string long150(150, 'x'), long300 = "#" + std::string(299, ' ');
  struct Case {
    const char* What;
    std::string Bytes;
    std::vector<std::vector<std::string>> Sellers;
  } cases[] = {
      {"empty file", "", {}},
      {"no final CR LF", "#\r\nA\r\nB\r\nC\r\nD", {{"A", "B", "C", "D"}}},
      {"LF alone ends a line", "#\nA\nB\r\nC\nD\n", {{"A", "B", "C", "D"}}},
      {"a field is cut to 100", "#\r\n" + long150 + "\r\nB\r\nC\r\nD\r\n", {{std::string(100, 'x'), "B", "C", "D"}}},
      {"a long line is no code line", long300 + "\r\nA\r\nB\r\nC\r\nD\r\n", {}},
      {"blanks around a code", " #\r\n# \r\nA\r\n", {}},
      {"0x1A ends the file", "#\r\nA\r\nB\r\nC\r\nD\r\n\x1A#\r\nE\r\nF\r\nG\r\nH\r\n", {{"A", "B", "C", "D"}}},
      {"lines before and between records", "x\r\n\r\n#\r\nA\r\nB\r\nC\r\nD\r\njunk\r\n#\r\nE\r\nF\r\nG\r\nH\r\n",
       {{"A", "B", "C", "D"}, {"E", "F", "G", "H"}}},
      {"a field that is a code line is a field", "#\r\nA\r\n#\r\nC\r\nD\r\n", {{"A", "#", "C", "D"}}},
      {"a record cut short takes the next code line", "#\r\nA\r\nB\r\n#\r\nE\r\nF\r\nG\r\nH\r\n",
       {{"A", "B", "#", "E"}}},
      {"the end of the file gives empty fields", "#\r\nA\r\n", {{"A", "", "", ""}}},
  };
  for (const Case& c : cases) {
    PutData(c.Bytes);
    EXPECT_EQ(RecordsOf(Dir + "/" + DataName, '#', 4), c.Sellers) << c.What;
  }
}

TEST_F(FormatTest, OnlyTheFourCodesAreCodeLines) {
  EXPECT_EQ(CodeOfLine("#"), '#');
  EXPECT_EQ(CodeOfLine("@"), '@');
  EXPECT_EQ(CodeOfLine("&"), '&');
  EXPECT_EQ(CodeOfLine("$"), '$');
  // The whole line must be the code. "#" with a CR fails too, so the reader has to take the line
  // end off first.
  for (const char* s : {"", "-", "%", "##", " #", "#\r"}) EXPECT_EQ(CodeOfLine(s), 0) << s;
}

// A line that isn't wholly a number gives 0; blanks may lead but not follow. Of a number only the
// low byte is kept: 300 - 256 = 44, 256 gives 0, and -1 gives 255.
TEST(RateLine, ConvertsAsTheRunTimeDidAndKeepsTheLowByte) {
  const struct {
    const char* Line;
    int Rate;
  } cases[] = {
      {"22", 22}, {"7", 7}, {"0", 0}, {"99", 99}, {"100", 100}, {"255", 255}, {"256", 0},
      {"300", 44}, {"022", 22}, {" 5", 5}, {"+7", 7}, {"-1", 255}, {"5 ", 0}, {"7%", 0},
      {"abc", 0}, {"", 0}, {"-", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseRateLine(c.Line), c.Rate) << c.Line;
  // A number beyond a long integer is a conversion error, as "7%" is.
  EXPECT_EQ(ParseRateLine("100000000000000000022"), 0);
  // The largest long integer still converts; it is 7FFFFFFF in hexadecimal, and its low byte FF is
  // 255.
  EXPECT_EQ(ParseRateLine("2147483647"), 255);
}

// Only dashes are dropped, so blanks stay, even at the ends. In the last check the expected text
// is split in two because "\x86B" would be read as one hexadecimal escape.
TEST(Nip, DashesGoAndSmallAsciiLettersBecomeCapitals) {
  const struct {
    const char* In;
    const char* Out;
  } cases[] = {
      {"123-456-78-90", "1234567890"}, {"1234567890", "1234567890"}, {"12-34-56-78-90", "1234567890"},
      {"pl 123-45", "PL 12345"}, {"-", ""}, {"---", ""}, {"", ""}, {" 12 ", " 12 "},
  };
  for (const auto& c : cases) EXPECT_EQ(NormalizeNip(c.In), c.Out) << c.In;
  // Polish letters are not ASCII: they stay as they are.
  EXPECT_EQ(NormalizeNip("ą-b"_mz), "\x86" "B");
}

// A dot anywhere counts as an extension already given, even one in the directory part: "..\x" gets
// no ".DAT", and neither does "veltrax.".
TEST(DataFileName, ACommandLineNameIsCompletedAndCapitalised) {
  const struct {
    const char* In;
    const char* Out;
  } cases[] = {
      {"dane", "DANE.DAT"}, {"a.txt", "A.TXT"}, {"Firma.Dat", "FIRMA.DAT"}, {"veltrax.", "VELTRAX."},
      {"C:\\dane\\firma", "C:\\DANE\\FIRMA.DAT"}, {"..\\x", "..\\X"},
  };
  for (const auto& c : cases) EXPECT_EQ(CompleteDataFileName(c.In), c.Out) << c.In;
}
