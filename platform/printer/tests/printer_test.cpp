#include "platform/printer/printer.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>

#include "platform/dos_errors.h"
#include "platform/fault.h"
#include "platform/printer/printer_target.h"
#include "tests/support/print_targets.h"
#include "tests/support/scratch_files.h"
#include "tests/support/tmux_session.h"

namespace {

struct PrinterTest : ::testing::Test {
  std::string Dir = ScratchDir("printer");
  // No test may reach the machine's own printing system.
  ScopedEnv NoServer{"CUPS_SERVER", Dir + "/no-server.sock"};
  PrinterTimeoutsRecord SavedTimeouts = PrinterTimeouts;
  void TearDown() override { PrinterTimeouts = SavedTimeouts; }

  // The title line of a printout and the ready test after it: the DOS error.
  static int TitleThenReadyTest(PrinterStream& stream) {
    WritePrinter(stream, "FAKTURA VAT nr. 1\r\n");
    return TakePrinterError(stream);
  }
};

}  // namespace

TEST_F(PrinterTest, Lpt1IsWhereTheSettingSaysElseTheDefaultQueueElseTheParallelPort) {
  {
    ScopedEnv lpt1("VELTRAX_LPT1", "/dev/usb/lp0");
    EXPECT_EQ(Lpt1Destination(), "/dev/usb/lp0");
  }
  for (const std::optional<std::string>& unset : {std::optional<std::string>{}, std::optional<std::string>{""}}) {
    ScopedEnv lpt1("VELTRAX_LPT1", unset);
    EXPECT_EQ(Lpt1Destination(), "/dev/lp0");  // no CUPS server answers here
  }
}

TEST_F(PrinterTest, AFileTargetIsTruncatedAtTheStartOfEachPrintout) {
  const std::string path = Dir + "/printer.prn";
  WriteFileBytes(path, std::string(5000, 'o'));
  ScopedEnv lpt1("VELTRAX_LPT1", path);
  for (const std::string& bytes : {std::string("\x1bh1RACHUNEK\r\n\x0c\r\n"), std::string("AB")}) {
    PrinterStream stream;
    OpenLpt1(stream);
    EXPECT_EQ(TakePrinterError(stream), 0);
    WritePrinter(stream, bytes);
    EXPECT_EQ(ClosePrinter(stream), 0);
    EXPECT_EQ(ReadFileBytes(path), bytes);
  }
}

// A printout to a file counts as printed only once the disk holds it: a write the disk
// takes back later (a failing disk, a network share out of space) is reported then. A
// device is not synced: its bytes are on their way to the paper already.
TEST_F(PrinterTest, AFilePrintoutIsPrintedOnlyWhenTheDiskHoldsIt) {
  StalledFifo fifo;
  ASSERT_TRUE(MakeStalledFifo(fifo, Dir + "/printer-port", 4000));
  struct Case {
    std::string Where;
    const char* Fault;
    bool Printed;
  } cases[] = {
      {Dir + "/printer.prn", "", true},
      {Dir + "/printer.prn", "fsync:1", false},
      {Dir + "/printer.prn", "fsync:1:enospc", false},
      {fifo.Path, "fsync:1", true},
  };
  for (const Case& c : cases) {
    SetFaultPlan(c.Fault);
    PrinterStream stream;
    OpenPrinterTarget(stream, "LPT1", c.Where);
    EXPECT_EQ(TitleThenReadyTest(stream), 0) << c.Where << " " << c.Fault;
    EXPECT_EQ(ClosePrinter(stream) == 0, c.Printed) << c.Where << " " << c.Fault;
    SetFaultPlan(nullptr);
  }
  CloseStalledFifo(fifo);
}

TEST_F(PrinterTest, PrintersThatAreNotReadyAnswerSoAfterTheTitleLine) {
  ASSERT_TRUE(MakeFifo(Dir + "/nobody-reads"));
  struct Case {
    std::string Where;
    int Error;
  } cases[] = {
      {"/dev/full", DosDiskWriteError},                         // the write fails
      {Dir + "/missing/printer.prn", DosFileNotFound},          // the open fails
      {Dir + "/nobody-reads", DosDriveNotReady},                // a FIFO with no reader
      {"/dev/veltrax-printer-unplugged", DosFileNotFound},      // a device node that is gone
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Where);
    ScopedEnv lpt1("VELTRAX_LPT1", c.Where);
    PrinterStream stream;
    OpenLpt1(stream);
    EXPECT_EQ(TitleThenReadyTest(stream), c.Error);
    EXPECT_NE(ClosePrinter(stream), 0);  // never reported as delivered
  }
  // A device that is not there is never made into a file that swallows the printouts.
  EXPECT_FALSE(FileExists("/dev/veltrax-printer-unplugged"));
  EXPECT_FALSE(FileExists(Dir + "/missing"));
}

TEST_F(PrinterTest, APrinterThatStopsTakingBytesFailsThePrintoutInsteadOfHangingIt) {
  PrinterTimeouts.StallMs = 200;
  StalledFifo fifo;
  ASSERT_TRUE(MakeStalledFifo(fifo, Dir + "/stalls", 100));
  ScopedEnv lpt1("VELTRAX_LPT1", fifo.Path);
  PrinterStream stream;
  OpenLpt1(stream);
  EXPECT_EQ(TitleThenReadyTest(stream), 0);  // the title fits: ready
  WritePrinter(stream, std::string(8000, 'x'));
  WritePrinter(stream, "more");  // swallowed: the printout is lost already
  EXPECT_EQ(ClosePrinter(stream), DosDeviceWriteFault);
  CloseStalledFifo(fifo);
}

TEST_F(PrinterTest, APrinterThatGoesAwayMidPrintoutIsAnErrorNotTheEndOfTheProgram) {
  StalledFifo fifo;
  ASSERT_TRUE(MakeStalledFifo(fifo, Dir + "/goes-away", 4000));
  ScopedEnv lpt1("VELTRAX_LPT1", fifo.Path);
  PrinterStream stream;
  OpenLpt1(stream);
  EXPECT_EQ(TitleThenReadyTest(stream), 0);
  CloseStalledFifo(fifo);  // the reader is gone: the next write raises SIGPIPE
  WritePrinter(stream, "rest of the page\r\n");
  EXPECT_NE(ClosePrinter(stream), 0);
}

TEST_F(PrinterTest, AnErrorTakenByTheReadyTestStillCountsAtTheClose) {
  ScopedEnv lpt1("VELTRAX_LPT1", "/dev/full");
  PrinterStream stream;
  OpenLpt1(stream);
  EXPECT_NE(TitleThenReadyTest(stream), 0);
  WritePrinter(stream, "the rest");
  EXPECT_NE(ClosePrinter(stream), 0);
}

TEST_F(PrinterTest, TheStatusThePortDriverReportsDecidesReadiness) {
  struct Case {
    int Status;
    int Error;
  } cases[] = {
      {0x18, 0},                     // selected, no error
      {0xD8, 0},                     // the same, not busy and acknowledging
      {0x38, DosPrinterOutOfPaper},  // paper out
      {0x08, DosDriveNotReady},      // off line
      {0x10, DosDeviceWriteFault},   // error line active
      {0x00, DosDriveNotReady},
  };
  for (const Case& c : cases) EXPECT_EQ(LptStatusError(c.Status), c.Error) << std::hex << c.Status;
}

TEST_F(PrinterTest, ACupsServerThatDoesNotAnswerIsNotReadyAndNotTheDefault) {
  // A socket that takes connections and never answers them.
  const std::string path = Dir + "/silent.sock";
  const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_un addr{};
  addr.sun_family = AF_UNIX;
  std::memcpy(addr.sun_path, path.c_str(), path.size() + 1);
  ASSERT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
  ASSERT_EQ(listen(fd, 8), 0);
  PrinterTimeouts.ServerMs = 300;
  ScopedEnv server("CUPS_SERVER", path);
  {
    ScopedEnv lpt1("VELTRAX_LPT1", std::nullopt);
    EXPECT_EQ(Lpt1Destination(), "/dev/lp0");
  }
  ScopedEnv lpt1("VELTRAX_LPT1", "cups:raw");
  PrinterStream stream;
  OpenLpt1(stream);
  EXPECT_EQ(TitleThenReadyTest(stream), DosDriveNotReady);
  EXPECT_NE(ClosePrinter(stream), 0);
  close(fd);
}

TEST_F(PrinterTest, APdfTargetDrawsThePrintoutIntoItsFileAtTheEnd) {
  const std::string path = Dir + "/druk.pdf";
  ScopedEnv lpt1("VELTRAX_LPT1", "pdf:" + path);
  PrinterStream stream;
  OpenLpt1(stream);
  EXPECT_EQ(TitleThenReadyTest(stream), 0);
  EXPECT_FALSE(FileExists(path));  // nothing is drawn before the printout is whole
  WritePrinter(stream, "\x1b-1Sprzedawca:\x1b-0\r\n\x0c\r\n");
  EXPECT_EQ(ClosePrinter(stream), 0);
  EXPECT_EQ(ReadFileBytes(path).substr(0, 5), "%PDF-");

  for (const std::string& where : {Dir + "/missing/druk.pdf", Dir}) {  // no directory; a directory
    SCOPED_TRACE(where);
    ScopedEnv nowhere("VELTRAX_LPT1", "pdf:" + where);
    OpenLpt1(stream);
    EXPECT_NE(TitleThenReadyTest(stream), 0);
    EXPECT_NE(ClosePrinter(stream), 0);
  }
  EXPECT_FALSE(FileExists(Dir + "/missing"));
}
