// WYDRUK2PDF run as a process on saved printouts: the PDF it writes, and what it says
// (and leaves behind) for a printout that is not one or a PDF it can't write.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include "platform/pdf/printout_pdf.h"
#include "platform/pdf/tests/poppler.h"
#include "platform/pdf/tests/printout_streams.h"
#include "platform/whole_file.h"
#include "tests/support/scratch_files.h"
#include "tests/support/tmux_session.h"
#include "tests/support/tool_process.h"
#include "wydruk2pdf/wydruk2pdf_run.h"

using namespace std::string_literals;

namespace {

// EXPECT, not ASSERT: the bare return inside ASSERT does not compile in a function that gives a
// value back.
std::string DirWith(const std::string& name, std::string_view bytes) {
  const std::string dir = ScratchDir("wydruk2pdf");
  EXPECT_EQ(ReplaceFileBytes(dir + "/" + name, bytes), 0);
  return dir;
}

// The result of the read is dropped, so a test that needs the file has to check the bytes it gets.
std::string Contents(const std::string& path) {
  std::string bytes;
  ReadFileBytes(path, bytes);
  return bytes;
}

}  // namespace

TEST(Wydruk2Pdf, NamesThePdfAfterThePrintout) {
  EXPECT_EQ(DefaultPdfName("WYDRUK"), "WYDRUK.pdf");
  EXPECT_EQ(DefaultPdfName("faktura.prn"), "faktura.pdf");
  // The only dot (at 5) stands before the slash (at 13), so it belongs to the directory and ".pdf"
  // is added, not put in its place.
  EXPECT_EQ(DefaultPdfName("stare.wydruki/WYDRUK"), "stare.wydruki/WYDRUK.pdf");
  // A dot that opens the name starts no extension; cutting there would leave just ".pdf".
  EXPECT_EQ(DefaultPdfName(".wydruk"), ".wydruk.pdf");
}

TEST(Wydruk2Pdf, TurnsASavedPrintoutIntoAPdfBesideItOrUnderTheGivenName) {
  const Printout transfer = TransferOrderPrintout(EpsonModel);
  const std::string dir = DirWith("WYDRUK", transfer.Bytes);
  ToolRun run = RunTool("wydruk2pdf", dir, {"WYDRUK"});
  EXPECT_EQ(run.ExitCode, 0) << run.Err;
  EXPECT_EQ(run.Err, "");
  // Four copies of the order, two to a page.
  EXPECT_EQ(PdfPageCount(dir + "/WYDRUK.pdf"), 2);

  run = RunTool("wydruk2pdf", dir, {"WYDRUK", "przelew.pdf"});
  EXPECT_EQ(run.ExitCode, 0) << run.Err;
  EXPECT_EQ(PdfTextPages(dir + "/przelew.pdf"), PdfTextPages(dir + "/WYDRUK.pdf"));
  // The second run must leave the first PDF in place, and neither may leave a working file behind.
  EXPECT_EQ(DirectoryNames(dir), (std::vector<std::string>{"WYDRUK", "WYDRUK.pdf", "przelew.pdf"}));
}

TEST(Wydruk2Pdf, TheProgramsPrintoutsComeOutWithEveryLineAPageForEachFormFeedAndTheFontEmbedded) {
  // Model is the set of printer controls the golden was made for; PrintedPages needs the matching
  // one to read the bytes back as pages.
  struct Golden {
    const char* Dir;
    const char* Name;
    const ModelControls* Model;
    int Pages;
  } printouts[] = {
      {INVOICE_GOLDEN_DIR, "bill_star", &StarModel, 1},
      {INVOICE_GOLDEN_DIR, "vat_invoice_epson", &EpsonModel, 1},
      {INVOICE_GOLDEN_DIR, "invoice_without_lines", &NoModel, 1},
      {TRANSFER_GOLDEN_DIR, "transfer_star", &StarModel, 2},
      {TRANSFER_GOLDEN_DIR, "transfer_epson", &EpsonModel, 2},
  };
  for (const Golden& g : printouts) {
    SCOPED_TRACE(g.Name);
    const std::string bytes = Contents(std::string(g.Dir) + "/" + g.Name + ".prn");
    // A golden that can't be read ends the test here, before an empty printout is blamed on the
    // program.
    ASSERT_FALSE(bytes.empty());
    const auto printed = PrintedPages(bytes, *g.Model);
    // The expected pages are counted before the PDF is compared with them, so a misread golden is
    // told apart from a bad PDF.
    ASSERT_EQ(static_cast<int>(printed.size()), g.Pages);
    const std::string dir = DirWith("WYDRUK", bytes);
    const ToolRun run = RunTool("wydruk2pdf", dir, {"WYDRUK"});
    ASSERT_EQ(run.ExitCode, 0) << run.Err;
    const std::string pdf = dir + "/WYDRUK.pdf";
    EXPECT_EQ(PdfPageCount(pdf), g.Pages);
    EXPECT_EQ(SqueezeBlanks(PdfTextPages(pdf)), SqueezeBlanks(printed));
    EXPECT_EQ(FontFaults(pdf, "DejaVuSansMono"), "");
    // The pictures go outside the scratch directory. Only a failure to draw them fails the test;
    // how they look is not compared.
    for (int page = 1; page <= g.Pages; ++page) {
      const std::string png = std::string(PDF_PICTURE_DIR) + "/" + g.Name + "_" + std::to_string(page) + ".png";
      EXPECT_EQ(WritePrintoutPng(bytes, page, 100, png).Failure, PdfFailure::None) << png;
    }
  }
}

TEST(Wydruk2Pdf, APrintoutThatIsNoneGetsAMessageAndNoPdf) {
  // The binary case needs its s suffix: it holds a zero byte, where a string made from a plain
  // literal would end. Message is only the start of what is expected, so the program may add more
  // after it.
  struct Bad {
    const char* What;
    std::string Bytes;  // written as WYDRUK unless Missing
    bool Missing;
    std::string Message;
  } cases[] = {
      {"empty", "", false, "wydruk2pdf: WYDRUK: wydruk jest pusty"},
      {"binary", "%PDF-1.5\n%\xe2\xe3\xcf\xd3\n1 0 obj\n<< /Length 3 >>stream\n\x78\x9c\x00"s, false,
       "wydruk2pdf: WYDRUK: to nie jest wydruk dla drukarki"},
      {"no character", "\x1bW1\x1bP\x12\r\n     \r\n\x1bW0\x0c\r\n", false,
       "wydruk2pdf: WYDRUK: wydruk nie zawiera żadnego znaku"},
      {"missing", "", true, "wydruk2pdf: WYDRUK: nie można odczytać pliku: nie ma takiego pliku"},
  };
  for (const Bad& bad : cases) {
    const std::string dir = bad.Missing ? ScratchDir("wydruk2pdf") : DirWith("WYDRUK", bad.Bytes);
    const ToolRun run = RunTool("wydruk2pdf", dir, {"WYDRUK"});
    EXPECT_EQ(run.ExitCode, 1) << bad.What;
    EXPECT_TRUE(run.Err.starts_with(bad.Message)) << bad.What << ": " << run.Err;
    EXPECT_FALSE(FileExists(dir + "/WYDRUK.pdf")) << bad.What;
  }

  // A directory under the printout's name exists but can't be read as a file, so it must get a
  // reason of its own and not the one for a missing file.
  const std::string dir = ScratchDir("wydruk2pdf");
  mkdir((dir + "/WYDRUK").c_str(), 0755);
  const ToolRun run = RunTool("wydruk2pdf", dir, {"WYDRUK"});
  EXPECT_EQ(run.ExitCode, 1);
  EXPECT_EQ(run.Err, "wydruk2pdf: WYDRUK: nie można odczytać pliku: to jest katalog\n");
}

TEST(Wydruk2Pdf, APdfThatCantBeWrittenLeavesTheOldOneAndNoHalfWrittenFile) {
  const std::string bill = BillPrintout(StarModel).Bytes;
  // Each run makes one step of saving fail: the write, the fsync or the rename. The last one ends
  // the process in the middle of the write instead of giving it an error.
  for (const char* fault : {"write:1", "fsync:1", "rename:1", "write:1:kill"}) {
    SCOPED_TRACE(fault);
    const std::string dir = DirWith("WYDRUK", bill);
    // These bytes are no PDF, but they show at once whether the file was touched.
    ASSERT_EQ(ReplaceFileBytes(dir + "/WYDRUK.pdf", "the old PDF"), 0);
    const ToolRun run = RunTool("wydruk2pdf", dir, {"WYDRUK"}, "", {"VELTRAX_FAULT="s + fault});
    EXPECT_NE(run.ExitCode, 0);
    EXPECT_EQ(Contents(dir + "/WYDRUK.pdf"), "the old PDF");
    // A killed process can neither report nor clean up, so the message and the directory are
    // checked only when it ended by itself. The old PDF must survive both ways.
    if (run.Signal == 0) {
      EXPECT_TRUE(run.Err.starts_with("wydruk2pdf: WYDRUK.pdf: nie udało się zapisać pliku: ")) << run.Err;
      EXPECT_EQ(DirectoryNames(dir), (std::vector<std::string>{"WYDRUK", "WYDRUK.pdf"}));
    }
  }
  // Here no fault is planted: the directory named for the PDF really doesn't exist, and the
  // system's own error has to reach the message.
  const std::string dir = DirWith("WYDRUK", bill);
  const ToolRun run = RunTool("wydruk2pdf", dir, {"WYDRUK", "nie/ma/katalogu.pdf"});
  EXPECT_EQ(run.ExitCode, 1);
  EXPECT_EQ(run.Err, "wydruk2pdf: nie/ma/katalogu.pdf: nie udało się zapisać pliku: nie ma takiego pliku ani katalogu\n");
}

TEST(Wydruk2Pdf, APdfPastTheFileSizeLimitIsReportedAndLeavesNothingBehind) {
  const std::string dir = DirWith("WYDRUK", BillPrintout(StarModel).Bytes);
  // The shell sets the limit and then becomes the program through exec, so the exit code and
  // signal seen here are the program's own. After -c and its command, the next argument is $0,
  // here the program's path.
  const ToolRun run =
      RunTool("/bin/sh", dir, {"-c", "ulimit -f 2 && exec \"$0\" WYDRUK", BinDir() + "/wydruk2pdf"});
  // By default a write past the limit raises a signal that ends the process; the program has to
  // get an error instead, or it could say nothing.
  EXPECT_EQ(run.Signal, 0) << "not ended by the file size signal";
  EXPECT_EQ(run.ExitCode, 1);
  EXPECT_EQ(run.Err, "wydruk2pdf: WYDRUK.pdf: nie udało się zapisać pliku: plik przekracza dozwolony rozmiar\n");
  EXPECT_EQ(DirectoryNames(dir), (std::vector<std::string>{"WYDRUK"}));
}

TEST(Wydruk2Pdf, RefusesToWriteThePdfOverThePrintoutItself) {
  const std::string bill = BillPrintout(StarModel).Bytes;
  const std::string dir = DirWith("faktura.pdf", bill);
  // The link's target is relative to the directory the link is in, so it leads to the printout
  // beside it.
  symlink("faktura.pdf", (dir + "/link").c_str());
  // Two ways to the same file: "faktura.pdf" already has the extension, so its default PDF name is
  // itself, and "link" differs in name but leads to it. The first element spells out its type
  // because bare braces give the loop none to deduce.
  for (const std::vector<std::string>& args : {std::vector<std::string>{"faktura.pdf"}, {"faktura.pdf", "link"}}) {
    const ToolRun run = RunTool("wydruk2pdf", dir, args);
    EXPECT_EQ(run.ExitCode, 1);
    EXPECT_NE(run.Err.find("to ten sam plik co wydruk"), std::string::npos) << run.Err;
    EXPECT_EQ(Contents(dir + "/faktura.pdf"), bill);
  }
}

TEST(Wydruk2Pdf, AWrongCommandLineGetsTheUsage) {
  // No argument, one too many, and an empty name. Code 2 keeps these apart from the 1 of a file
  // that failed.
  for (const std::vector<std::string>& args : {std::vector<std::string>{}, {"a", "b", "c"}, {""}}) {
    const ToolRun run = RunTool("wydruk2pdf", "/", args);
    EXPECT_EQ(run.ExitCode, 2);
    EXPECT_TRUE(run.Err.starts_with("Użycie: wydruk2pdf WYDRUK [plik.pdf]")) << run.Err;
  }
  // Usage that was asked for is no error: it goes to the standard output, with code 0.
  const ToolRun help = RunTool("wydruk2pdf", "/", {"--help"});
  EXPECT_EQ(help.ExitCode, 0);
  EXPECT_TRUE(help.Out.starts_with("Użycie: wydruk2pdf WYDRUK [plik.pdf]"));
}
