// The printouts drawn as PDF and read back with poppler's tools: the text of every line
// with its Polish letters, a page for every form feed, the font embedded, the columns
// where the printer puts them.
#include "platform/pdf/printout_pdf.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "platform/codepage.h"
#include "platform/pdf/tests/poppler.h"
#include "platform/pdf/tests/printout_streams.h"
#include "platform/whole_file.h"
#include "tests/support/scratch_files.h"

using namespace std::string_literals;

namespace {

// Holds a function and a model's address instead of a finished printout, so each stream is built
// when the test runs.
struct Case {
  const char* Name;
  Printout (*Make)(const ModelControls&);
  const ModelControls* Model;
  int Pages;
};

// Name also serves as the PDF's file name in the scratch directory, so it should differ from case
// to case.
const Case Cases[] = {
    {"bill_star", BillPrintout, &StarModel, 1},
    {"bill_epson", BillPrintout, &EpsonModel, 1},
    {"vat_invoice_epson", VatInvoicePrintout, &EpsonModel, 1},
    {"vat_invoice_star", VatInvoicePrintout, &StarModel, 1},
    {"vat_invoice_no_model", VatInvoicePrintout, &NoModel, 1},
    {"transfer_epson", TransferOrderPrintout, &EpsonModel, 2},
    {"transfer_star", TransferOrderPrintout, &StarModel, 2},
    {"transfer_no_model", TransferOrderPrintout, &NoModel, 2},
};

// Uses EXPECT because ASSERT can't be used in a function that returns a value. The path comes back
// even after a failure, so the caller's own checks then fail too.
std::string Rendered(const Printout& printout, const std::string& name) {
  const std::string path = ScratchDir("pdf") + "/" + name + ".pdf";
  const PdfResult result = WritePrintoutPdfFile(printout.Bytes, path);
  EXPECT_EQ(result.Failure, PdfFailure::None) << name << ": " << PdfFailureText(result);
  return path;
}

// Left edges of the words with this text, in points; edges less than a tenth of a point
// apart (the PDF's rounding) count as one.
std::vector<double> LeftEdges(const std::vector<PdfWord>& words, const std::string& text, int page) {
  // The multiset puts the edges in rising order, so each needs comparing only with the last one
  // kept: 56.70, 56.74 and 73.20 give two edges.
  std::multiset<double> all;
  for (const PdfWord& w : words)
    if (w.Page == page && w.Text == text) all.insert(w.Left);
  std::vector<double> edges;
  for (double x : all)
    if (edges.empty() || x - edges.back() > 0.1) edges.push_back(x);
  return edges;
}

// The words of each line of a page in their order, lines from the top.
std::vector<std::vector<PdfWord>> WordLines(const std::vector<PdfWord>& words, int page) {
  // Words share a line when their tops round to the same whole point. Lines of the form are 72 x
  // 0.9 / 6 = 10.8 points apart, far more than the rounding, and the map's order gives them from
  // the top down.
  std::map<long, std::vector<PdfWord>> byTop;
  for (const PdfWord& w : words)
    if (w.Page == page) byTop[std::lround(w.Top)].push_back(w);
  std::vector<std::vector<PdfWord>> lines;
  for (auto& [top, line] : byTop) {
    // Sorted by position, so that the order in which pdftotext lists the words doesn't matter.
    std::sort(line.begin(), line.end(), [](const PdfWord& a, const PdfWord& b) { return a.Left < b.Left; });
    lines.push_back(line);
  }
  return lines;
}

// Where the words of a text line start, counted in characters.
std::vector<int> WordColumns(const std::string& utf8) {
  std::vector<int> columns;
  int column = 0;
  bool inWord = false;
  for (std::size_t i = 0; i < utf8.size();) {
    // DecodeUtf8 has to move i on, as the loop has no step of its own. Counting decoded characters
    // and not bytes puts the x of "Gł x" in column 3, though it is byte 4.
    const char32_t c = DecodeUtf8(utf8, i);
    if (c != U' ' && !inWord) columns.push_back(column);
    inWord = c != U' ';
    ++column;
  }
  return columns;
}

}  // namespace

TEST(PrintoutPdf, GivesBackEveryLineWithItsPolishLettersAPageForEachFormFeedAndTheFontEmbedded) {
  for (const Case& c : Cases) {
    SCOPED_TRACE(c.Name);
    const Printout printout = c.Make(*c.Model);
    // Checks the printout's own list of expected pages first, so that a wrong fixture isn't taken
    // for a drawing error.
    ASSERT_EQ(static_cast<int>(printout.Pages.size()), c.Pages);
    const std::string pdf = Rendered(printout, c.Name);
    EXPECT_EQ(PdfPageCount(pdf), c.Pages);
    // Blanks are squeezed on both sides, so this compares text and line order only; where the
    // words stand across the page is left to the column tests.
    EXPECT_EQ(SqueezeBlanks(PdfTextPages(pdf)), SqueezeBlanks(printout.Pages));
    EXPECT_EQ(FontFaults(pdf, "DejaVuSansMono"), "");
  }
}

TEST(PrintoutPdf, EveryWordStandsInItsPrinterColumn) {
  // A column of pica, a tenth of an inch, drawn at nine tenths of its size.
  constexpr double Column = 7.2 * 0.9;
  const Printout printout = VatInvoicePrintout(StarModel);
  const auto lines = WordLines(PdfWords(Rendered(printout, "columns")), 1);
  const std::vector<std::string>& expected = printout.Pages.at(0);
  // Must stop the test here, since the loop below uses one index for both lists.
  ASSERT_EQ(lines.size(), expected.size());
  // The origin is measured from a word on the page, so the test checks the spacing of the columns
  // and not the width of the margin.
  const double left = lines.at(1).at(0).Left;  // the place of issue, in the first column
  int checked = 0;
  for (std::size_t k = 0; k < lines.size(); ++k) {
    // The title is double size; goods lines 1 and 3 have long names in condensed type.
    if (k == 0 || expected[k].starts_with(" 1. ") || expected[k].starts_with(" 3. ")) continue;
    const std::vector<int> columns = WordColumns(expected[k]);
    // The word counts must agree before words are paired by index; a word split or joined by
    // pdftotext stops the test with the line shown.
    ASSERT_EQ(lines[k].size(), columns.size()) << expected[k];
    // Columns are 6.48 points wide, so a word in column 10 is expected 64.8 points right of the
    // origin.
    for (std::size_t w = 0; w < columns.size(); ++w, ++checked)
      EXPECT_NEAR(lines[k][w].Left, left + columns[w] * Column, 0.05) << expected[k] << " word " << w;
  }
  // Keeps the test from passing after comparing next to nothing, as skipped lines add no words to
  // the count.
  EXPECT_GT(checked, 150);
}

TEST(PrintoutPdf, EpsonLongNamesInCondensedTypeKeepTheColumnsOfTheShortOnes) {
  // 27 condensed characters and the margin's five take the width of 16 body characters.
  const auto words = PdfWords(Rendered(VatInvoicePrintout(EpsonModel), "condensed"));
  // Each text stands after the name on its goods line, so the two left edges agree only if both
  // names took the same width: 32 condensed elite characters are 32 / 20 = 1.6 inches, and 16 body
  // characters are 16 / 10 = 1.6.
  const std::vector<double> longName = LeftEdges(words, "8205.20", 1), shortName = LeftEdges(words, "1905", 1);
  ASSERT_EQ(longName.size(), 1u);
  ASSERT_EQ(shortName.size(), 1u);
  EXPECT_NEAR(longName[0], shortName[0], 0.1);
}

TEST(PrintoutPdf, TransferOrderBoxBordersStandInFourColumnsOnEveryPage) {
  for (const ModelControls* model : {&EpsonModel, &StarModel, &NoModel}) {
    // Each model writes the same scratch file, which is read back before the next one replaces it.
    const auto words = PdfWords(Rendered(TransferOrderPrintout(*model), "boxes"));
    for (int page = 1; page <= 2; ++page) {
      // Columns 1, 26, 45 and 89 of the box, in both copies of the page.
      EXPECT_EQ(LeftEdges(words, "│", page).size(), 4u) << "page " << page;
    }
  }
}

TEST(PrintoutPdf, UnknownSequencesAndStrayControlBytesAreNotPrinted) {
  // Byte 0x92 is ł and 0x98 is Ś in the code page. The 0x41 and 0x42 after ESC * are two columns
  // of picture data, counted by the 02 00 before them, so no "AB" may appear in the text.
  const std::string stream = "\x1b@\x1bx1Zak\x07\x01\x1b(U\x01\x00\x0a" "\x92" "ad \x1b*\x00\x02\x00\x41\x42\x7f" "G\x92\x1b\r\n"s
                             "\x1b\x1b\x0e\x14\x98wiat\x1bk\x01\r\n\x0c"s;
  const std::string path = ScratchDir("pdf") + "/stray.pdf";
  ASSERT_EQ(WritePrintoutPdfFile(stream, path).Failure, PdfFailure::None);
  // The closing form feed adds no page, because nothing is printed after it.
  EXPECT_EQ(SqueezeBlanks(PdfTextPages(path)), (std::vector<std::vector<std::string>>{{"Zakład Gł", "Świat"}}));
}

TEST(PrintoutPdf, DamagedStreamsAndUnwritableFilesAreReportedAndLeaveNoFile) {
  const std::string dir = ScratchDir("pdf-fail");
  struct Bad {
    std::string Stream;
    PdfFailure Failure;
    std::string Text;
  } cases[] = {
      {"", PdfFailure::EmptyStream, "wydruk jest pusty"},
      {"\x89PNG\r\n\x1a\n\0\0\0\rIHDR"s, PdfFailure::NotPrinterStream, "bajt 0 na pozycji 8"},
      {"\r\n   \x1b-1\x1b-0\r\n\x0c\r\n", PdfFailure::NothingPrinted, "żadnego znaku"},
  };
  // The PNG signature takes bytes 0 to 7, so its first NUL is at 8. The last stream does hold
  // blanks and an underline switched on and off, but no character is underlined and no ink
  // results.
  for (const Bad& bad : cases) {
    // Filled beforehand to show that a failed rendering empties the string.
    std::string pdf = "old";
    const PdfResult result = RenderPrintoutPdf(bad.Stream, pdf);
    EXPECT_EQ(result.Failure, bad.Failure);
    EXPECT_NE(PdfFailureText(result).find(bad.Text), std::string::npos) << PdfFailureText(result);
    EXPECT_TRUE(pdf.empty());
    EXPECT_EQ(WritePrintoutPdfFile(bad.Stream, dir + "/bad.pdf").Failure, bad.Failure);
  }
  // A good stream, so the failure can come only from writing: the directory doesn't exist.
  const PdfResult missing = WritePrintoutPdfFile(BillPrintout(StarModel).Bytes, dir + "/no/such/dir/out.pdf");
  EXPECT_EQ(missing.Failure, PdfFailure::Writing);
  EXPECT_EQ(missing.Errno, ENOENT);
  EXPECT_NE(PdfFailureText(missing).find("nie ma takiego"), std::string::npos);
  // Neither bad.pdf nor any temporary file may remain after the failures above.
  EXPECT_TRUE(DirectoryNames(dir).empty());
}

TEST(PrintoutPdf, ReplacesAnOlderFileKeepingItsRightsAndGoesToADescriptorOrMemoryAlike) {
  const std::string dir = ScratchDir("pdf-replace");
  const std::string path = dir + "/out.pdf";
  ASSERT_EQ(ReplaceFileBytes(path, "old"), 0);
  // Rights set by hand, so that a replacement which didn't take them over from the old file would
  // be noticed.
  chmod(path.c_str(), 0640);
  const std::string stream = TransferOrderPrintout(EpsonModel).Bytes;
  ASSERT_EQ(WritePrintoutPdfFile(stream, path).Pages, 2);
  struct stat st;
  ASSERT_EQ(stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0640u);
  // The file written beside the target must be gone once it has been renamed.
  EXPECT_EQ(DirectoryNames(dir), std::vector<std::string>{"out.pdf"});

  std::string inMemory;
  ASSERT_EQ(RenderPrintoutPdf(stream, inMemory).Failure, PdfFailure::None);
  EXPECT_TRUE(inMemory.starts_with("%PDF-"));
  const std::string viaFd = dir + "/fd.pdf";
  const int fd = open(viaFd.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  ASSERT_GE(fd, 0);
  EXPECT_EQ(WritePrintoutPdfToFd(stream, fd).Failure, PdfFailure::None);
  // The descriptor is still the caller's to close, as WritePrintoutPdfToFd leaves it open.
  close(fd);
  EXPECT_EQ(PdfPageCount(viaFd), 2);
  // The text is compared and not the bytes, since cairo stamps a creation time into the PDF and
  // two renderings may differ in it.
  EXPECT_EQ(PdfTextPages(viaFd), PdfTextPages(path));

  // Despite its name this descriptor is open, but for reading only, so writing to it fails.
  const int closed = open(viaFd.c_str(), O_RDONLY);
  EXPECT_EQ(WritePrintoutPdfToFd(stream, closed).Failure, PdfFailure::Writing);
  close(closed);
}

TEST(PrintoutPdf, PagesArePicturedAsPngForALook) {
  struct Picture {
    const char* Name;
    Printout Stream;
    int Page;
  } pictures[] = {
      {"bill_star.png", BillPrintout(StarModel), 1},
      {"vat_invoice_epson.png", VatInvoicePrintout(EpsonModel), 1},
      {"transfer_epson_page2.png", TransferOrderPrintout(EpsonModel), 2},
  };
  for (const Picture& p : pictures) {
    // The pictures stay in this directory after the test, which doesn't remove them.
    const std::string path = std::string(PDF_PICTURE_DIR) + "/" + p.Name;
    ASSERT_EQ(WritePrintoutPng(p.Stream.Bytes, p.Page, 100, path).Failure, PdfFailure::None) << p.Name;
    std::string png;
    ASSERT_EQ(ReadFileBytes(path, png), 0);
    ASSERT_GT(png.size(), 24u);
    EXPECT_EQ(png.substr(0, 8), "\x89PNG\r\n\x1a\n");
    // Reads four bytes with the highest first, the order PNG uses. The casts keep bytes above 0x7F
    // from turning negative where char is signed.
    auto be32 = [&](std::size_t at) {
      return (static_cast<unsigned char>(png[at]) << 24) | (static_cast<unsigned char>(png[at + 1]) << 16) |
             (static_cast<unsigned char>(png[at + 2]) << 8) | static_cast<unsigned char>(png[at + 3]);
    };
    // The width is at 16, after the 8-byte signature and the header chunk's length and type of 4
    // bytes each; the height follows at 20. The size check above covers both.
    EXPECT_EQ(be32(16), 826u) << "A4 at 100 dots an inch";
    EXPECT_EQ(be32(20), 1169u);
  }
  // The bill has a single page, so page 2 is refused before any picture is drawn or written.
  EXPECT_EQ(WritePrintoutPng(BillPrintout(StarModel).Bytes, 2, 100, std::string(PDF_PICTURE_DIR) + "/none.png").Failure,
            PdfFailure::NoSuchPage);
}
