/*
 * Prints whole documents through PrintInvoice and checks the bytes that reach the printer, the
 * file or the CUPS queue, together with the box shown afterwards. LPT1 is led by an environment
 * variable to a file, a pipe or a queue, so the tests need no real printer. Three builders fill
 * the global InvoiceDocument and Settings for the printouts kept as golden files; the other tests
 * set only what they examine. Print runs one printout with scripted keys, and its result tells
 * whether a box was still waiting.
 */
#include "veltrax/invoice/invoice_printout.h"

#include "platform/codepage.h"
#include <sys/stat.h>

#include "platform/console.h"
#include "platform/numbers.h"
#include "tests/support/cups_scheduler.h"
#include "tests/support/print_targets.h"
#include "veltrax/kit/calendar.h"
#include "veltrax/kit/invoice_document.h"
#include "veltrax/kit/printer_kit.h"
#include "veltrax/kit/settings.h"
#include "veltrax/kit/tests/kit_fixture.h"

namespace {

// Document texts must be in Mazovia, one byte a character, because the printout's columns are
// counted in bytes.
std::string Mz(std::string_view utf8) { return Utf8ToMazovia(utf8); }

// Takes the day first, as dates are written here, while CalendarDate wants year, day, month. The
// day of the week stays 0.
CalendarDate Date(uint16_t day, uint16_t month, uint16_t year) { return CalendarDate{year, day, month, 0}; }

// The net price comes before the gross one here, but InvoiceLine holds them the other way round,
// so they are swapped below. Raising the count first puts the first line at index 1.
void AddLine(std::string_view name, std::string_view code, int32_t quantity, uint8_t rate, double net, double gross) {
  InvoiceLine& line = InvoiceDocument.Lines[++InvoiceDocument.LineCount];
  line = InvoiceLine{Mz(name), Mz(code), quantity, rate, gross, net};
}

// The three documents whose printouts veltrax/invoice/tests/golden holds.
void BillOnAStarPrinter() {
  Settings.PrinterName = "STAR LC-20";
  Settings.Options[BillThanks] = true;
  Settings.Options[BillInterestWarning] = true;
  InvoiceDocumentRecord& d = InvoiceDocument;
  d.Number = "12/2001";
  d.Place = Mz("Kraków");
  d.IssueDate = Date(28, 12, 2001);
  d.SaleDate = Date(24, 12, 2001);
  d.Seller = {Mz("Firma Handlowa ŁAD s.c."), Mz("ul. Długa 5, 31-147 Kraków"), "PKO BP 10201097", "677-001-22-33"};
  d.Buyer = {"Jan Kowalski", Mz("ul. Polna 3, 30-001 Kraków"), Mz("gotówka"), ""};
  AddLine("Zeszyt A4", "22.22.11", 10, 7, 2.00, 2.14);
  AddLine("Papier ksero A4", "21.12.14.0", 5, 22, 10.00, 12.20);
  AddLine("Ołówek techn.1", "", 100, 100, 0.50, 0.50);
  AddLine("Usługa", "KU 74.84", 1, 12, 100.00, 112.00);  // a rate no longer among the settings' rates
  // Brings the total to 21.40 + 61.00 + 50.00 + 112.00 + 14640.00 = 14884.40, eight characters
  // wide.
  AddLine("Kserokopiarka", "30.01.21", 2, 22, 6000.00, 7320.00);
}

void VatInvoiceOnAnEpsonPrinter() {
  Settings.PrinterName = "EPSON LX-300";
  Settings.Options[BillThanks] = true;
  Settings.Options[BillInterestWarning] = false;
  InvoiceDocumentRecord& d = InvoiceDocument;
  d.Number = "FV 145/2001";
  d.Place = "Warszawa";
  d.IssueDate = Date(31, 12, 2001);
  d.SaleDate = Date(31, 12, 2001);
  d.Seller = {"Hurtownia Komputerowa BAJT Sp. z o.o.", "al. Jerozolimskie 44, 00-024 Warszawa",
              "BRE Bank 11401010-12345", "526-000-12-46"};
  d.Buyer = {Mz("Biuro Rachunkowe Żak"), Mz("ul. Źródlana 7, 02-495 Warszawa"), "przelew 14 dni, termin 14.1.2002",
             "951-111-22-33"};
  AddLine("Drukarka igłowa 9-igłowa szerokokaretkowa", "30.02.16", 1, 22, 1000.00, 1220.00);
  AddLine("Taśma barwiąca do drukarki", "24.66.42", 4, 22, 25.00, 30.50);
  AddLine("Kabel LPT", "31.30.13", 2, 22, 15.00, 18.30);
  AddLine("Papier składanka 240", "21.12.14", 3, 7, 40.00, 42.80);
  AddLine("Serwis", "", 1, 100, 80.00, 80.00);
  AddLine("Dyskietki 10 szt", "24.65.10", 5, 22, 12.00, 14.64);
  // Rate 0 is a taxed line at zero percent, unlike rate 100 above, which marks an exempt one. In
  // both the net and gross prices are equal, so only the rate tells them apart.
  AddLine("Książka", "22.11.21", 2, 0, 35.00, 35.00);
  AddLine("Mysz", "30.02.16.1", 1, 22, 20.00, 24.40);
  AddLine("Podkładka", "25.24.2", 3, 22, 5.00, 6.10);
  AddLine("Instalacja sterowników", "KU 72.20", 1, 22, 150.00, 183.00);
}

// Covers the empty table and the options the other way round from the VAT invoice: the interest
// warning without the thanks.
void InvoiceWithoutLines() {
  Settings.PrinterName = "";
  Settings.Options[BillThanks] = false;
  Settings.Options[BillInterestWarning] = true;
  InvoiceDocumentRecord& d = InvoiceDocument;
  d.Number = "7";
  d.Place = Mz("Gdańsk");
  d.IssueDate = Date(2, 1, 2002);
  d.SaleDate = Date(25, 12, 2001);
  d.Seller = {Mz("Zakład Usług Różnych"), Mz("ul. Morska 1, 80-001 Gdańsk"), "-", "583-000-11-22"};
}

std::string Golden(const std::string& name) { return ReadFileBytes(std::string(VELTRAX_GOLDEN_DIR) + "/" + name); }

struct InvoicePrintoutTest : ShellTest {
  // Optional because their values need Dir, which is used only once the base SetUp has run.
  std::optional<ScopedEnv> NoServer, Lpt1;
  // Copied while the fixture is being built, before a test can change the global timeouts;
  // TearDown puts the copy back so that a shortened wait does not leak into the next test.
  PrinterTimeoutsRecord SavedTimeouts = PrinterTimeouts;
  std::string Printer;  // the file LPT1 leads to
  bool Printed = false;

  void SetUp() override {
    ShellTest::SetUp();
    EnterTextMode();
    SetDefaultSettings();
    // A day in March, outside the seasons of the greetings, so these lines appear only in tests
    // that set another date.
    InvoiceDocument.SaleDate = InvoiceDocument.IssueDate = Date(5, 3, 2001);
    // No test may reach the machine's own printing system.
    NoServer.emplace("CUPS_SERVER", Dir + "/no-server.sock");
    Printer = Dir + "/printer.prn";
    LeadLpt1To(Printer);
  }
  void TearDown() override {
    PrinterTimeouts = SavedTimeouts;
    ShellTest::TearDown();
  }
  // May be called again within a test: emplace destroys the previous setting before it makes the
  // new one.
  void LeadLpt1To(const std::string& where) { Lpt1.emplace("VELTRAX_LPT1", where); }

  // Prints with the keys given for the boxes; the Run result (-2 when it returned).
  int Print(std::string_view target, InvoiceKind kind, const std::string& keys = "x") {
    // Cleared first, because a run that stops at a waiting box does not reach the assignment below
    // and would leave the previous result standing.
    Printed = false;
    if (!keys.empty()) Backend.Keys(keys);
    return Run([&] { Printed = PrintInvoice(target, kind); });
  }
  // Both the confirmation and the error box have their text at row 11, column 11. The length is in
  // characters, not in UTF-8 bytes.
  static std::string BoxText(int length) { return MazoviaToUtf8(ScreenText(11, 11, length)); }
  // The printout's lines, each without its CR LF.
  static std::vector<std::string> Lines(const std::string& bytes) {
    // Splits only at CR LF pairs; whatever follows the last pair is dropped, so "a", CR LF, "b"
    // gives the single line "a".
    std::vector<std::string> lines;
    for (std::size_t from = 0, at; (at = bytes.find("\r\n", from)) != std::string::npos; from = at + 2)
      lines.push_back(bytes.substr(from, at - from));
    return lines;
  }
  // The whole line must match, including its leading blanks; a text that is only part of a line is
  // not found.
  static bool HasLine(const std::string& bytes, std::string_view utf8) {
    for (const std::string& line : Lines(bytes))
      if (MazoviaToUtf8(line) == utf8) return true;
    return false;
  }
  // Compared with the screen letter for letter; its 55 characters are the length the tests give to
  // BoxText.
  static constexpr const char* PrintError = "  Bląd w druku. Sprawdż czy drukarka jest przygotowana.";
};

}  // namespace

TEST_F(InvoicePrintoutTest, TheThreeDocumentsPrintByteForByte) {
  const struct {
    void (*Make)();
    InvoiceKind Kind;
    const char* Golden;
    const char* Confirmation;
    int BoxRight;
  } cases[] = {
      {BillOnAStarPrinter, InvoiceKind::Bill, "bill_star.prn", "  Rachunek został przesłany do drukarki. ", 65},
      {VatInvoiceOnAnEpsonPrinter, InvoiceKind::VatInvoice, "vat_invoice_epson.prn",
       "  Faktura VAT została przesłana do drukarki. ", 57},
      {InvoiceWithoutLines, InvoiceKind::VatInvoice, "invoice_without_lines.prn",
       "  Faktura VAT została przesłana do drukarki. ", 57},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Golden);
    // Empties the document of the previous case; otherwise AddLine would go on counting after its
    // lines.
    ResetProgramState();
    SetDefaultSettings();
    c.Make();
    // With no key queued the run stops at the confirmation box, so the next checks can read the
    // finished file and the box still on the screen.
    EXPECT_EQ(Print("LPT1", c.Kind, ""), -1);  // the confirmation box waits for its key
    EXPECT_EQ(ReadFileBytes(Printer), Golden(c.Golden));
    EXPECT_EQ(BoxText(static_cast<int>(Mz(c.Confirmation).size())), c.Confirmation);
    EXPECT_EQ(ScreenAttr(11, 11), 0x2F);
    EXPECT_EQ(MazoviaToUtf8(ScreenText(12, c.BoxRight, 1)), "┘");
    EXPECT_EQ(Print("LPT1", c.Kind), -2);
    EXPECT_TRUE(Printed);
    // The one key was taken by the one box: a key left here would mean that no box appeared.
    EXPECT_TRUE(Backend.Script.empty());
  }
}

TEST_F(InvoicePrintoutTest, WithoutAPrinterModelThePrintoutIsPlainText) {
  BillOnAStarPrinter();
  Settings.PrinterName = "";
  Print("LPT1", InvoiceKind::Bill);
  const std::string bytes = ReadFileBytes(Printer);
  ASSERT_FALSE(bytes.empty());
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    // Mazovia's Polish letters lie above 127 and would be negative in a signed char, failing the
    // test for 32 and more.
    const auto b = static_cast<unsigned char>(bytes[i]);
    // A CR as the last byte fails rather than reading outside the string, since the index equal to
    // the size gives a zero character.
    if (b == '\r') EXPECT_EQ(bytes[i + 1], '\n') << i;
    else EXPECT_TRUE(b >= 32 || b == '\n') << "byte " << int(b) << " at " << i;
  }
}

TEST_F(InvoicePrintoutTest, WydrukHoldsExactlyThePrintersBytesAndShowsNoBox) {
  VatInvoiceOnAnEpsonPrinter();
  // If the file were written over without being shortened, the old letters would remain behind the
  // new printout and break the comparison.
  PutFile("WYDRUK", std::string(9000, 'o'));  // the previous printout, longer
  EXPECT_EQ(Print("WYDRUK", InvoiceKind::VatInvoice, ""), -2);  // no box: no key taken
  EXPECT_TRUE(Printed);
  EXPECT_EQ(Print("LPT1", InvoiceKind::VatInvoice), -2);
  EXPECT_EQ(File("WYDRUK"), ReadFileBytes(Printer));
  EXPECT_EQ(File("WYDRUK"), Golden("vat_invoice_epson.prn"));
}

// The limit lies between 14 and 15 characters. The shorter name is padded with normal blanks to
// 18; the longer is put between the codes that switch condensed print on and off and padded inside
// them to 27, with two normal blanks after.
TEST_F(InvoicePrintoutTest, ANameOfFifteenCharactersIsPrintedCondensed) {
  Settings.PrinterName = "STAR LC-15";
  AddLine("Czternaście zn", "", 1, 22, 1, 1.22);  // 14 characters
  AddLine("Piętnaście znak", "", 1, 22, 1, 1.22);  // 15
  Print("LPT1", InvoiceKind::Bill);
  const std::vector<std::string> lines = Lines(ReadFileBytes(Printer));
  // Finds a goods line by its printed number. The dot belongs to the prefix, so 1 does not match
  // 10, and a missing line gives an empty string, which the comparison then reports.
  const auto goods = [&](int k) {
    for (const std::string& line : lines)
      if (line.rfind(" " + std::to_string(k) + ". ", 0) == 0) return line;
    return std::string();
  };
  EXPECT_EQ(goods(1).substr(0, 22), " 1. " + Mz("Czternaście zn") + "    ");
  EXPECT_EQ(goods(2).substr(0, 36), " 2. \x1b\x0f" + Mz("Piętnaście znak") + std::string(12, ' ') + "\x12  ");
}

TEST_F(InvoicePrintoutTest, TheSeasonsGreetingsFollowTheSaleDate) {
  const char* const Thanks = "Dziękujemy za zakupy w naszej firmie. Zapraszamy ponownie!";
  const char* const Christmas = "Życzymy wesołych Świąt Bożego Narodzenia";
  const char* const NewYear = "Szczęśliwego Nowego Roku!";
  // Christmas wishes are expected on 1 and 24 December, New Year's on 26 and 31, and neither on
  // the 25th. 24 November has a fitting day in the wrong month. The last row shows that switching
  // the thanks off also removes the greeting.
  const struct {
    CalendarDate Sale;
    bool ThanksOn;
    bool ThanksLine, ChristmasLine, NewYearLine;
  } cases[] = {
      {Date(24, 12, 2001), true, true, true, false},  {Date(1, 12, 2001), true, true, true, false},
      {Date(25, 12, 2001), true, true, false, false}, {Date(26, 12, 2001), true, true, false, true},
      {Date(31, 12, 2001), true, true, false, true},  {Date(24, 11, 2001), true, true, false, false},
      {Date(24, 12, 2001), false, false, false, false},
  };
  Settings.PrinterName = "";
  for (const auto& c : cases) {
    SCOPED_TRACE(FormatDate(c.Sale) + (c.ThanksOn ? " thanks" : ""));
    // Only the sale date moves; the issue date stays on the March day from SetUp, so it cannot be
    // what brings the greetings.
    InvoiceDocument.SaleDate = c.Sale;
    Settings.Options[BillThanks] = c.ThanksOn;
    Print("LPT1", InvoiceKind::Bill);
    const std::string bytes = ReadFileBytes(Printer);
    EXPECT_EQ(HasLine(bytes, Thanks), c.ThanksLine);
    EXPECT_EQ(HasLine(bytes, Christmas), c.ChristmasLine);
    EXPECT_EQ(HasLine(bytes, NewYear), c.NewYearLine);
  }
}

// The option is switched both ways for a bill and for a VAT invoice, so neither kind may print the
// warning on its own account or leave it out.
TEST_F(InvoicePrintoutTest, TheInterestWarningFollowsItsOptionOnBothKinds) {
  Settings.PrinterName = "";
  for (const InvoiceKind kind : {InvoiceKind::Bill, InvoiceKind::VatInvoice})
    for (const bool on : {true, false}) {
      Settings.Options[BillInterestWarning] = on;
      Print("LPT1", kind);
      const std::string bytes = ReadFileBytes(Printer);
      EXPECT_EQ(HasLine(bytes, "Uwaga: po przekroczeniu terminu płatności będą naliczane"), on);
      EXPECT_EQ(HasLine(bytes, "odsetki zgodnie z obowiązującymi przepisami."), on);
    }
}

TEST_F(InvoicePrintoutTest, ANegativeTotalIsSpelledWithItsSign) {
  Settings.PrinterName = "";
  // The quantity carries the sign: -1 x 12.50 gives -12.50 to pay, and the words must begin with
  // minus.
  AddLine("Zwrot", "", -1, 22, 10.25, 12.50);  // a correction
  Print("LPT1", InvoiceKind::VatInvoice);
  const std::string bytes = ReadFileBytes(Printer);
  EXPECT_TRUE(HasLine(bytes, "Do zapłaty:  -12.50")) << MazoviaToUtf8(bytes);
  EXPECT_TRUE(HasLine(bytes, "Słownie: minus jeden dwa złotych, piec zero groszy")) << MazoviaToUtf8(bytes);
}

TEST_F(InvoicePrintoutTest, APrinterNotReadyGetsTheErrorBoxAndThePrintIsNotDone) {
  ASSERT_TRUE(MakeFifo(Dir + "/nobody-reads"));
  // Three ways to fail: /dev/full opens but refuses the data, the second path lies in a directory
  // that does not exist, and the third is a pipe that nobody reads.
  for (const std::string& where : {std::string("/dev/full"), Dir + "/missing/printer.prn", Dir + "/nobody-reads"}) {
    SCOPED_TRACE(where);
    LeadLpt1To(where);
    EXPECT_EQ(Print("LPT1", InvoiceKind::Bill, ""), -1);  // the box waits for its key
    EXPECT_EQ(BoxText(55), PrintError);
    EXPECT_EQ(ScreenAttr(11, 11), 0x4F);
    EXPECT_EQ(Print("LPT1", InvoiceKind::Bill), -2);
    EXPECT_FALSE(Printed);
    EXPECT_TRUE(Backend.Script.empty());  // one box, one key: no confirmation after it
  }
}

TEST_F(InvoicePrintoutTest, APrinterThatStallsAfterTheTitleIsAFailureNotASuccess) {
  // A tenth of a second, so that the two printouts to the stalled pipe give up quickly.
  PrinterTimeouts.StallMs = 100;
  StalledFifo fifo;
  ASSERT_TRUE(MakeStalledFifo(fifo, Dir + "/printer", 300));
  LeadLpt1To(fifo.Path);
  // The ten-line document gives the printer much more than its title to take, so the stall comes
  // in the middle of the printout.
  VatInvoiceOnAnEpsonPrinter();
  EXPECT_EQ(Print("LPT1", InvoiceKind::VatInvoice, ""), -1);
  EXPECT_EQ(BoxText(55), PrintError);
  EXPECT_EQ(Print("LPT1", InvoiceKind::VatInvoice), -2);
  EXPECT_FALSE(Printed);
  EXPECT_TRUE(Backend.Script.empty());
  CloseStalledFifo(fifo);
}

TEST_F(InvoicePrintoutTest, AWydrukThatCannotBeWrittenGetsTheErrorBox) {
  // A directory of that name stands in the way, so the file cannot be opened for writing.
  ASSERT_EQ(mkdir((Dir + "/WYDRUK").c_str(), 0755), 0);
  EXPECT_EQ(Print("WYDRUK", InvoiceKind::Bill, ""), -1);
  EXPECT_EQ(BoxText(55), PrintError);
  EXPECT_EQ(Print("WYDRUK", InvoiceKind::Bill), -2);
  EXPECT_FALSE(Printed);
}

TEST_F(InvoicePrintoutTest, AStoppedCupsQueueIsNotReady) {
  CupsScheduler scheduler;
  // Declared after the scheduler it refers to, so it is destroyed first, also when the test leaves
  // early by a skip or a failure.
  const CupsSchedulerStop stop{scheduler};
  if (!StartCupsScheduler(scheduler)) {
    // A stated reason means the machine cannot run a scheduler, which skips the test; a scheduler
    // that runs without answering is a failure.
    if (!scheduler.SkipReason.empty()) GTEST_SKIP() << "no CUPS scheduler here: " << scheduler.SkipReason;
    FAIL() << "the scheduler runs but does not answer:\n" << SchedulerLog(scheduler);
  }
  // Replaces, for this test, the dead socket address that SetUp gives to CUPS_SERVER.
  ScopedEnv server("CUPS_SERVER", scheduler.Socket);
  std::string output;
  ASSERT_TRUE(AddCaptureQueue(scheduler, "matrix", &output)) << output;
  ASSERT_TRUE(RunCupsClient(scheduler, "cupsdisable", {"matrix"}, &output)) << output;
  LeadLpt1To("cups:matrix");
  BillOnAStarPrinter();
  EXPECT_EQ(Print("LPT1", InvoiceKind::Bill, ""), -1);
  EXPECT_EQ(BoxText(55), PrintError);
  EXPECT_EQ(Print("LPT1", InvoiceKind::Bill), -2);
  EXPECT_FALSE(Printed);

  // Started again, the same queue takes the printout whole.
  ASSERT_TRUE(RunCupsClient(scheduler, "cupsenable", {"matrix"}, &output)) << output;
  EXPECT_EQ(Print("LPT1", InvoiceKind::Bill), -2);
  EXPECT_TRUE(Printed);
  // CUPS passes a job on in its own time after accepting it, so the output is waited for and not
  // read at once.
  EXPECT_TRUE(WaitForFileBytes(QueueOutput(scheduler, "matrix"), Golden("bill_star.prn"))) << SchedulerLog(scheduler);
}
