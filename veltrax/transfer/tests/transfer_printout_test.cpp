// The transfer order on paper, byte for byte, and what the user is told.
#include "veltrax/transfer/transfer_printout.h"

#include <signal.h>
#include <sys/resource.h>

#include "veltrax/kit/settings.h"
#include "veltrax/transfer/tests/transfer_fixture.h"

namespace {

// The directory comes from a macro set by the build, and the file is read as raw bytes because the
// printouts hold control codes and Mazovia letters.
std::string Golden(const std::string& name) { return ReadFileBytes(std::string(TRANSFER_GOLDEN_DIR) + "/" + name); }

// The parties have commas, so names and addresses spread over their lines. The creditor's name has
// 45 letters before its comma, more than the 41 of its cell, and its account "-" has no digit. The
// golden file depends on each value here.
void FillStarOrder() {
  TransferOrder.Debtor = {"Hurtownia Jasiek, Sp. z o.o.", Utf8ToMazovia("ul. Długa 5, m. 3, 00-950 Warszawa"),
                          "PKO BP 12 1020 1026 0000 1234 5678 9012", "526-000-00-00"};
  TransferOrder.Creditor = {Utf8ToMazovia("Zakład Usług Elektrycznych Wąsowski i Synowie, Kraków"),
                            Utf8ToMazovia("Rynek 1, 31-042 Kraków, skr. 7, pok. 12"), "-", "-"};
  TransferOrder.TransferDate = {2001, 24, 12, 1};
  TransferOrder.Title = "Faktura VAT nr 12/2001";
  TransferOrder.Amount = 1234.5;
}

// The names have no comma. The creditor's 44 letters are therefore cut to 41, which drops "Bis".
// "Bank Śląski" has no digit, so it goes on the account line and the bank line stays empty.
void FillEpsonOrder() {
  TransferOrder.Debtor = {"Jan Kowalski", "Zielona 3", "10 2030 4050 6070", ""};
  TransferOrder.Creditor = {Utf8ToMazovia("Przedsiębiorstwo Handlowo-Usługowe Żuraw Bis"),
                            Utf8ToMazovia("Polna 8, 05-800 Pruszków"), Utf8ToMazovia("Bank Śląski"),
                            "777-777-77-77"};
  TransferOrder.TransferDate = {2002, 1, 2, 5};
  TransferOrder.Title = "Zaliczka";
  TransferOrder.Amount = 7;
}

struct PrintoutTest : TransferTest {
  // Set only when the printout returns. While a box still waits it keeps its earlier value, so it
  // means something only after -2.
  bool Printed = false;
  // The printout with the keys the boxes wait for; -2 when it returned.
  int Print(std::string_view target, const std::string& keys = "") {
    if (!keys.empty()) Backend.Keys(keys);
    return Run([&] { Printed = PrintTransferOrder(target); });
  }
  // The text alone is not enough: the colours of its first cell and of the cell up and left of it
  // must also be the green box's.
  static bool ConfirmationShown() {
    return MazoviaToUtf8(ScreenText(11, 11, 48)) == "  Przelew bankowy został przesłany do drukarki. " &&
           ScreenAttr(11, 11) == 0x2F && ScreenAttr(10, 10) == 0x2A;
  }
  // The same two cells, in the red box's colours.
  static bool ErrorShown() {
    return MazoviaToUtf8(ScreenText(11, 11, 55)) == "  Bląd w druku. Sprawdż czy drukarka jest przygotowana." &&
           ScreenAttr(11, 11) == 0x4F && ScreenAttr(10, 10) == 0x4C;
  }
};

// Writes beyond this many bytes of a file fail, as on a full disk.
struct FileSizeLimit {
  rlimit Old{};
  explicit FileSizeLimit(rlim_t bytes) {
    // Without this, a write past the limit would end the whole test program by its signal instead
    // of returning an error.
    signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &Old);
    rlimit limit = Old;
    // Only the soft limit is lowered, so the destructor can raise it again without special rights.
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &Old); }
};

}  // namespace

TEST_F(PrintoutTest, StarModelsPrintTheGoldenFileToWydrukWithoutABox) {
  FillStarOrder();
  for (const char* model : {"STAR LC-20", "STAR LC-15"}) {
    Settings.PrinterName = model;
    // A fresh screen for each model, so that the check for a box sees only this printout.
    EnterTextMode();
    EXPECT_EQ(Print("WYDRUK"), -2) << model;  // no box waits for a key
    EXPECT_TRUE(Printed);
    EXPECT_EQ(File("WYDRUK"), Golden("transfer_star.prn")) << model;
    EXPECT_FALSE(ConfirmationShown());
  }
}

TEST_F(PrintoutTest, EpsonModelsPrintTheGoldenFileToTheLptAndConfirmIt) {
  FillEpsonOrder();
  for (const char* model : {"EPSON LX-300", "EPSON FX-1170"}) {
    Settings.PrinterName = model;
    // The file is compared while the box is still up, so its bytes must have been written out
    // before the user is told.
    EXPECT_EQ(Print("LPT1"), -1) << model;  // the box waits for its key
    EXPECT_TRUE(ConfirmationShown());
    EXPECT_EQ(ReadFileBytes(Lpt1), Golden("transfer_epson.prn")) << model;
    EXPECT_EQ(Print("LPT1", "x"), -2);
    EXPECT_TRUE(Printed);
  }
}

TEST_F(PrintoutTest, WithoutAPrinterModelTheCopiesArePlainText) {
  FillStarOrder();
  Settings.PrinterName = "";
  EXPECT_EQ(Print("WYDRUK"), -2);
  const std::string out = File("WYDRUK");
  int lines = 0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    // Mazovia's Polish letters lie above 127 and would be negative as signed characters, failing
    // the check against 32.
    const auto b = static_cast<unsigned char>(out[i]);
    if (b == '\r') {
      ASSERT_EQ(out[i + 1], '\n') << i;
      ++lines;
      // Steps over the line feed, which the control byte check would otherwise reject.
      ++i;
      continue;
    }
    ASSERT_GE(b, 32) << "control byte at " << i;
  }
  // A copy is 2 lines of title and 26 of body, so 4 times 28 and 4 more make 116.
  EXPECT_EQ(lines, 4 * 28 + 4);  // four copies, two cut lines, two page ends
  EXPECT_NE(out.find("\r\n" + std::string(83, '-') + "\r\n\r\nPOLECENIE PRZELEWU               [B]\r\n"),
            std::string::npos);
  // The underlined captions without their switches.
  EXPECT_NE(out.find(Utf8ToMazovia("│ Nazwa dłużnika:                           │ Nazwa wierzyciela:")),
            std::string::npos);
}

TEST_F(PrintoutTest, APrinterThatIsNotReadyGetsTheErrorBoxAndNothingIsConfirmed) {
  FillStarOrder();
  // The first path opens but cannot be written; the second cannot even be opened.
  for (const char* lpt : {"/dev/full", "/nonexistent/dir/lpt"}) {
    setenv("VELTRAX_LPT1", lpt, 1);
    EnterTextMode();
    EXPECT_EQ(Print("LPT1"), -1) << lpt;  // the error box waits
    EXPECT_TRUE(ErrorShown()) << lpt;
    // Wipes the box left by the stopped run, so that what is seen next comes from the second one.
    EnterTextMode();
    EXPECT_EQ(Print("LPT1", "x"), -2) << lpt;  // one key, one box: nothing after it
    EXPECT_FALSE(Printed);
    EXPECT_FALSE(ConfirmationShown());
    EXPECT_EQ(ScreenAttr(11, 11), 0x0A) << lpt;  // the work area cleared after the key
  }
}

TEST_F(PrintoutTest, AFailureOnALaterCopyOrAtTheEndIsReportedToo) {
  FillStarOrder();
  const std::string whole = Golden("transfer_star.prn");
  // The limits are measured from the copies' letters in the golden file, so they follow it when
  // its length changes.
  const std::size_t copyC = whole.find("[C]");
  const std::size_t copyD = whole.find("[D]");
  const struct {
    std::size_t Limit;
    const char* What;
  } cases[] = {
      {copyC - 400, "the body of copy B: found at copy C's title"},
      {copyD + 300, "the body of copy D: found at the close"},
      {whole.size() - 1, "the last byte"},
  };
  for (const auto& c : cases) {
    EnterTextMode();
    {
      // The limit holds for each file the program writes, so it ends with this block, before the
      // results are read.
      FileSizeLimit limit(c.Limit);
      EXPECT_EQ(Print("LPT1", "x"), -2) << c.What;
    }
    EXPECT_FALSE(Printed) << c.What;
    EXPECT_FALSE(ConfirmationShown()) << c.What;
    const std::string out = ReadFileBytes(Lpt1);
    // All bytes up to the limit arrived and none after it.
    EXPECT_EQ(out, whole.substr(0, c.Limit)) << c.What;
  }
  // WYDRUK on a full disk is told the same way.
  {
    // 1000 bytes end inside copy A: its 16 lines of form, 89 cells each, already take more.
    FileSizeLimit limit(1000);
    EXPECT_EQ(Print("WYDRUK", "x"), -2);
  }
  EXPECT_FALSE(Printed);
}
