// LPT1 as a raw job on a CUPS queue, against a real scheduler started for each test.
#include <gtest/gtest.h>

#include "platform/dos_errors.h"
#include "platform/pdf/tests/poppler.h"
#include "platform/printer/printer.h"
#include "tests/support/cups_scheduler.h"
#include "tests/support/print_targets.h"
#include "tests/support/scratch_files.h"

namespace {

// Gives each test its own scheduler with one queue, "raw", whose jobs end in a file that the test
// can compare.
struct CupsPrinterTest : ::testing::Test {
  CupsScheduler Scheduler;
  // Optional because the socket's name is known only once the scheduler has started, and so that
  // TearDown can put the environment back before the scheduler stops.
  std::optional<ScopedEnv> Server;
  // A developer's own choice of destination must not decide the default here.
  ScopedEnv NoLpdest{"LPDEST", std::nullopt}, NoPrinter{"PRINTER", std::nullopt};

  void SetUp() override {
    if (!StartCupsScheduler(Scheduler)) {
      // A given SkipReason means that the machine can't run the test; without one, a scheduler
      // that doesn't answer is a failure.
      if (!Scheduler.SkipReason.empty()) GTEST_SKIP() << "no CUPS scheduler here: " << Scheduler.SkipReason;
      FAIL() << "the scheduler runs but does not answer:\n" << SchedulerLog(Scheduler);
    }
    Server.emplace("CUPS_SERVER", Scheduler.Socket);
    std::string output;
    ASSERT_TRUE(AddCaptureQueue(Scheduler, "raw", &output)) << output << SchedulerLog(Scheduler);
  }
  void TearDown() override {
    Server.reset();
    StopCupsScheduler(Scheduler);
  }

  void Client(const std::string& program, const std::vector<std::string>& args) {
    std::string output;
    // A failed ASSERT leaves only this helper: the calling test is marked failed but runs on.
    ASSERT_TRUE(RunCupsClient(Scheduler, program, args, &output)) << program << ": " << output;
  }
  std::string Jobs() {
    std::string output;
    // "-W all" lists finished jobs too, so an empty answer means that the queue never got a job,
    // not just that none is waiting.
    RunCupsClient(Scheduler, "lpstat", {"-W", "all", "-o", "raw"}, &output);
    return output;
  }
};

// Every byte value, control bytes and the code page's upper half included.
std::string EveryByte() {
  std::string bytes;
  // Two rounds also put byte 255 right before byte 0; with the five bytes of the tail the result
  // is 517 bytes long.
  for (int round = 0; round < 2; ++round)
    for (int b = 0; b < 256; ++b) bytes += static_cast<char>(b);
  return bytes + "\r\n\x0c\r\n";
}

}  // namespace

TEST_F(CupsPrinterTest, TheBytesArriveUntouched) {
  ScopedEnv lpt1("VELTRAX_LPT1", "cups:raw");
  PrinterStream stream;
  OpenLpt1(stream);
  WritePrinter(stream, "\x1bh1RACHUNEK nr. 1\r\n");
  EXPECT_EQ(TakePrinterError(stream), 0);
  WritePrinter(stream, EveryByte());
  EXPECT_EQ(ClosePrinter(stream), 0);
  // The close returns once the job is submitted, while the scheduler delivers it in its own time,
  // hence the wait.
  EXPECT_TRUE(WaitForFileBytes(QueueOutput(Scheduler, "raw"), "\x1bh1RACHUNEK nr. 1\r\n" + EveryByte()))
      << SchedulerLog(Scheduler);
  EXPECT_EQ(QueueOutputFormat(Scheduler, "raw"), "application/vnd.cups-raw");
}

TEST_F(CupsPrinterTest, WithoutTheSettingLpt1IsTheDefaultDestination) {
  ScopedEnv lpt1("VELTRAX_LPT1", std::nullopt);
  EXPECT_EQ(Lpt1Destination(), "/dev/lp0");  // a server without a default destination
  Client("lpadmin", {"-d", "raw"});
  // The same process now gets another answer, so the default has to be looked up on each call and
  // not remembered from the first.
  EXPECT_EQ(Lpt1Destination(), "cups:raw");
  PrinterStream stream;
  OpenLpt1(stream);
  WritePrinter(stream, "ABC\r\n");
  EXPECT_EQ(ClosePrinter(stream), 0);
  EXPECT_TRUE(WaitForFileBytes(QueueOutput(Scheduler, "raw"), "ABC\r\n")) << SchedulerLog(Scheduler);
}

TEST_F(CupsPrinterTest, AQueueThatIsStoppedRejectingOrMissingIsNotReadyAndGetsNoJob) {
  struct Case {
    std::string Program, Queue;  // what is done to the queue, where LPT1 leads
  } cases[] = {{"cupsdisable", "raw"}, {"cupsreject", "raw"}, {"", "no-such-queue"}, {"", ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Program + " " + c.Queue);
    if (!c.Program.empty()) Client(c.Program, {"raw"});
    ScopedEnv lpt1("VELTRAX_LPT1", "cups:" + c.Queue);
    PrinterStream stream;
    OpenLpt1(stream);
    WritePrinter(stream, "FAKTURA VAT nr. 1\r\n");
    EXPECT_EQ(TakePrinterError(stream), c.Queue.empty() ? DosFileNotFound : DosDriveNotReady);
    EXPECT_NE(ClosePrinter(stream), 0);
    // Undone before the next case, or "cupsreject" would be tried on a queue that is still
    // disabled and prove nothing of its own.
    if (!c.Program.empty()) Client(c.Program == "cupsdisable" ? "cupsenable" : "cupsaccept", {"raw"});
  }
  EXPECT_EQ(Jobs(), "");
  EXPECT_FALSE(FileExists(QueueOutput(Scheduler, "raw")));
}

TEST_F(CupsPrinterTest, AJobRefusedAtItsEndIsAFailureAndNothingIsPrinted) {
  ScopedEnv lpt1("VELTRAX_LPT1", "cups:raw");
  PrinterStream stream;
  OpenLpt1(stream);
  WritePrinter(stream, "FAKTURA VAT nr. 1\r\n");
  EXPECT_EQ(TakePrinterError(stream), 0);
  WritePrinter(stream, "the rest of the page\r\n");
  // The queue was accepting at the open, so the ready test passed; only the submission made by
  // ClosePrinter can meet the refusal.
  Client("cupsreject", {"raw"});  // between the title line and the end
  EXPECT_NE(ClosePrinter(stream), 0);
  EXPECT_EQ(Jobs(), "");
}

TEST_F(CupsPrinterTest, AnAbandonedPrintoutIsNeverSubmitted) {
  ScopedEnv lpt1("VELTRAX_LPT1", "cups:raw");
  PrinterStream stream;
  OpenLpt1(stream);
  WritePrinter(stream, "POLECENIE PRZELEWU\r\n");
  AbandonPrinter(stream);
  EXPECT_EQ(Jobs(), "");
}

TEST_F(CupsPrinterTest, APdfJobIsThePrintoutDrawnAsPages) {
  ScopedEnv lpt1("VELTRAX_LPT1", "pdf-cups:raw");
  PrinterStream stream;
  OpenLpt1(stream);
  WritePrinter(stream, "FAKTURA VAT nr. 1\r\n");
  EXPECT_EQ(TakePrinterError(stream), 0);
  // The first form feed ends the title's page and the last one must not add an empty third page.
  // The escape sequences leave no text behind, and the bytes 8F 98 come out as ĄŚ.
  WritePrinter(stream, "\x0c\r\nFaktura VAT nr. 1, kopia \x1b-1Nabywca\x1b-0 \x8f\x98\r\n\x0c\r\n");
  EXPECT_EQ(ClosePrinter(stream), 0);
  const std::string job = QueueOutput(Scheduler, "raw");
  // The end marker is asked for as well, because a file caught half written already starts like a
  // PDF.
  const auto isPdf = [](const std::string& bytes) { return bytes.starts_with("%PDF-") && bytes.find("%%EOF") != std::string::npos; };
  ASSERT_TRUE(WaitForFile(job, isPdf)) << SchedulerLog(Scheduler);
  // Typed as a PDF, so that a queue with a driver turns it into its printer's language.
  EXPECT_EQ(QueueOutputFormat(Scheduler, "raw"), "application/pdf");
  EXPECT_EQ(PdfTextPages(job),
            (std::vector<std::vector<std::string>>{{"FAKTURA VAT nr. 1"}, {"Faktura VAT nr. 1, kopia Nabywca ĄŚ"}}));

  Client("cupsdisable", {"raw"});
  // The closed stream is opened again; a PDF job checks its queue with OpenCupsQueue too, so a
  // stopped queue shows at the title line, before any page is drawn.
  OpenLpt1(stream);
  WritePrinter(stream, "FAKTURA VAT nr. 2\r\n");
  EXPECT_EQ(TakePrinterError(stream), DosDriveNotReady);
  EXPECT_NE(ClosePrinter(stream), 0);
}
