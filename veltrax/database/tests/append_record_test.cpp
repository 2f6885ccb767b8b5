/*
 * Runs the four appends with scripted keys and checks the bytes of the data file, the counts and
 * tables, the form's fields and the boxes on the screen. A test usually loads a file with Start,
 * fills the invoice or the transfer order, then calls Append. A result of -1 means that the call
 * still waited for a key with its box open, -2 that it returned, and any other value is the code
 * the program ended with. The form and the database are global, so they carry over between the
 * calls of one test; loops clear the script and the key buffer so that no key is left for a later
 * box.
 */
#include "veltrax/database/append_record.h"

#include <chrono>
#include <functional>
#include <thread>

#include "platform/child.h"
#include "platform/rewrite.h"
#include "veltrax/database/load_data_file.h"
#include "veltrax/database/tests/database_fixture.h"
#include "veltrax/kit/transfer_order.h"

namespace {

struct AppendTest : DatabaseTest {
  void SetUp() override {
    DatabaseTest::SetUp();
    // The boxes and the edges under them are checked on the screen, so each test needs text mode
    // before its first append.
    EnterTextMode();
  }
  // Loads the file as the program would have before any append.
  void Start(const std::string& bytes) {
    PutData(bytes);
    // Loads without the sorter, so the append meets the bytes exactly as the test wrote them.
    Run([] { LoadDataFile(DataName, false, true); });
  }
  // The append with a key for its last box; -2 when it returned.
  int Append(const std::function<void()>& append, bool pressKey = true) {
    // Without the key the call stops at its box, which then stays on the screen for the checks.
    if (pressKey) Backend.Keys("\r");
    return Run(append);
  }
  // These wrappers are static so that a table of cases can hold them as plain functions.
  static void Seller() { AppendSeller(DataName); }
  static void Buyer() { AppendBuyer(DataName); }
  static void Creditor() { AppendCreditor(DataName); }
  static void GoodsLine1() { AppendGoods(DataName, 1); }
  void SetGoodsLine(const std::string& name, const std::string& code, uint8_t rate) {
    // Lines are used from index 1, and the count must cover the line, or AppendGoods stores
    // nothing.
    InvoiceDocument.LineCount = 1;
    InvoiceDocument.Lines[1].Name = name;
    InvoiceDocument.Lines[1].Code = code;
    InvoiceDocument.Lines[1].VatRate = rate;
  }
};

const std::string DuplicateBox = "  Identyczny zapis juz istnieje.";

}  // namespace

// The dashes are put into the form's own fields as well as into the file, so the form shows what
// was stored.
TEST_F(AppendTest, EmptyFieldsAreStoredAsDashesAndShownSo) {
  Start(Party('#', "S0"));
  InvoiceDocument.Seller = {"Firma", "", "", ""};
  EXPECT_EQ(Append(Seller), -2);
  EXPECT_EQ(Data(), Party('#', "S0") + Party('#', "Firma", "-", "-", "-"));
  EXPECT_EQ(InvoiceDocument.Seller.Address, "-");
  EXPECT_EQ(InvoiceDocument.Seller.BankAccount, "-");
  EXPECT_EQ(InvoiceDocument.Seller.Nip, "-");
  EXPECT_EQ(Database.SellerCount, 2);
  // The table is used from index 1, so entry 2 is the new record as the reload read it back.
  EXPECT_EQ(Database.SellerTable[2].Nip, "-");

  // The name of a party is stored as it is, even empty.
  InvoiceDocument.Buyer = {"", "ul. Polna 1", "", ""};
  EXPECT_EQ(Append(Buyer), -2);
  EXPECT_EQ(InvoiceDocument.Buyer.Name, "");
  TransferOrder.Creditor = {"Wierzyciel", "", "12 3456", ""};
  EXPECT_EQ(Append(Creditor), -2);
  // Goods: name and code, never the rate.
  SetGoodsLine("", "", 0);
  EXPECT_EQ(Append(GoodsLine1), -2);
  EXPECT_EQ(InvoiceDocument.Lines[1].Name, "-");
  // The four kinds share one file, and here they stand in the order of the appends.
  EXPECT_EQ(Data(), Party('#', "S0") + Party('#', "Firma", "-", "-", "-") + Party('@', "", "ul. Polna 1", "-", "-") +
                        Party('$', "Wierzyciel", "-", "12 3456", "-") + Goods("-", "-", "0"));
  EXPECT_EQ(Database.BuyerCount, 1);
  EXPECT_EQ(Database.GoodsCount, 1);
  EXPECT_EQ(Database.CreditorCount, 1);
}

TEST_F(AppendTest, TheSameBuyerTwiceIsRefusedAlsoAfterTheSortMovedIt) {
  Start(Party('@', "Beta"));
  // The form's fields hold Mazovia, so accented text is converted for them, while Party takes the
  // same text in UTF-8.
  InvoiceDocument.Buyer = {"Alfa", Utf8ToMazovia("ul. Krótka 2"), Utf8ToMazovia("gotówką"), "123-45"};
  EXPECT_EQ(Append(Buyer), -2);
  const std::string stored = Party('@', "Beta") + Party('@', "Alfa", "ul. Krótka 2", "gotówką", "123-45");
  EXPECT_EQ(Data(), stored);

  EXPECT_EQ(Append(Buyer, false), -1);
  // 34 columns are the left border, the 32 characters of the text and one blank.
  EXPECT_EQ(Text(22, 40, 34), "│" + DuplicateBox + " ");
  EXPECT_EQ(ScreenAttr(22, 41), 0x4F);  // white on red
  EXPECT_EQ(ScreenAttr(21, 40), 0x4C);  // light red frame
  EXPECT_EQ(Data(), stored);
  EXPECT_EQ(Database.BuyerCount, 2);

  // As a sorter leaves it: the first copy now stands first.
  PutData(Party('@', "Alfa", "ul. Krótka 2", "gotówką", "123-45") + Party('@', "Beta"));
  // Leaves no input from the stopped call, so the next key scripted answers the next box.
  Backend.Script.clear();
  ClearKeyBuffer();
  // The file was rewritten with no load by the test in between, so the copy has to be found in the
  // file as it stands at the append, not at a remembered place.
  EXPECT_EQ(Append(Buyer), -2);
  EXPECT_EQ(Data(), Party('@', "Alfa", "ul. Krótka 2", "gotówką", "123-45") + Party('@', "Beta"));
  // The box is gone and the edge under it redrawn: 36 '─' from column 40 of row 23.
  EXPECT_TRUE(Blacked(21, 40, 36));
  EXPECT_TRUE(Blacked(22, 40, 36));
  EXPECT_TRUE(Edge(23, 40, 36));
  // Columns 39 and 76 lie just outside the box, which spans 40 to 75, so the redraw must keep to
  // its width.
  EXPECT_FALSE(Edge(23, 39, 1));
  EXPECT_FALSE(Edge(23, 76, 1));
}

// Fields are compared exactly, but only after empty ones have become dashes. So "Alfa" with three
// empty fields equals the stored "Alfa", "-", "-", "-", while "1-2" and "12" differ, although
// NormalizeNip makes "12" of both. The code counts too: a seller with the same four fields doesn't
// block a buyer.
TEST_F(AppendTest, OnlyAnExactCopyIsADuplicate) {
  struct Case {
    const char* What;
    std::string Stored;
    BuyerRecord Buyer;
    bool Duplicate;
  } cases[] = {
      {"identical", Party('@', "Alfa", "a", "b", "n"), {"Alfa", "a", "b", "n"}, true},
      {"letter case of the name", Party('@', "Alfa", "a", "b", "n"), {"ALFA", "a", "b", "n"}, false},
      {"a trailing blank", Party('@', "Alfa", "a", "b", "n"), {"Alfa ", "a", "b", "n"}, false},
      {"NIP with dashes", Party('@', "Alfa", "a", "b", "1-2"), {"Alfa", "a", "b", "12"}, false},
      {"a seller of the same fields", Party('#', "Alfa", "a", "b", "n"), {"Alfa", "a", "b", "n"}, false},
      {"a placeholder stored", Party('@', "Alfa", "-", "-", "-"), {"Alfa", "", "", ""}, true},
  };
  for (const Case& c : cases) {
    Backend.Script.clear();
    ClearKeyBuffer();
    Start(c.Stored);
    InvoiceDocument.Buyer = c.Buyer;
    EXPECT_EQ(Append(Buyer), -2) << c.What;
    // A saved and a refused record both return after one key, so the file tells them apart:
    // unchanged bytes mean refused.
    EXPECT_EQ(Data() == c.Stored, c.Duplicate) << c.What;
  }
}

// The stored rate line is compared by its value cut to one byte, not by its text: "022" gives 22,
// and "278" gives 278 - 256 = 22, so both match rate 22. The rates 100 and 255 stay different.
TEST_F(AppendTest, GoodsAreDuplicatesByNameCodeAndRateValue) {
  struct Case {
    const char* What;
    std::string StoredRate;
    uint8_t Rate;
    bool Duplicate;
  } cases[] = {
      {"same rate", "22", 22, true},
      {"another rate", "7", 22, false},
      {"the rate line's value", "022", 22, true},
      {"the low byte of the rate line", "278", 22, true},
      {"exempt 100 against 255", "100", 255, false},
  };
  for (const Case& c : cases) {
    Backend.Script.clear();
    ClearKeyBuffer();
    const std::string stored = Goods("Młotek", "28.1", c.StoredRate);
    Start(stored);
    SetGoodsLine(std::string("Młotek"_mz), "28.1", c.Rate);
    EXPECT_EQ(Append(GoodsLine1), -2) << c.What;
    EXPECT_EQ(Data() == stored, c.Duplicate) << c.What;
    if (!c.Duplicate) {
      // A new record gets the rate as a plain decimal number, whatever form the stored line had.
      EXPECT_EQ(Data(), stored + Goods("Młotek", "28.1", std::to_string(c.Rate))) << c.What;
    }
  }
  // Another name or code is another record.
  Start(Goods("Młotek", "28.1", "22"));
  SetGoodsLine("Młotki", "28.1", 22);
  EXPECT_EQ(Append(GoodsLine1), -2);
  EXPECT_EQ(Database.GoodsCount, 2);
}

// The seller's refusal is stopped with its box open so that the text can be read; the creditor's
// gets its key, so that the screen after the box can be checked.
TEST_F(AppendTest, SellersAndCreditorsAreComparedWithTheTables) {
  Start(Party('#', "S", "a", "b", "n") + Party('$', "C", "a", "b", "n"));
  InvoiceDocument.Seller = {"S", "a", "b", "n"};
  EXPECT_EQ(Append(Seller, false), -1);
  EXPECT_EQ(Text(22, 40, 34), "│" + DuplicateBox + " ");
  TransferOrder.Creditor = {"C", "a", "b", "n"};
  Backend.Script.clear();
  ClearKeyBuffer();
  EXPECT_EQ(Append(Creditor), -2);
  EXPECT_TRUE(Blacked(23, 40, 36));  // no edge after a creditor box
  EXPECT_EQ(Data(), Party('#', "S", "a", "b", "n") + Party('$', "C", "a", "b", "n"));
  EXPECT_EQ(Database.SellerCount, 1);
  EXPECT_EQ(Database.CreditorCount, 1);
}

// Each case runs twice on an empty file. The first run stops at the confirmation, to check its
// text, colours and right corner. The second gets its key, to check what is left on the screen:
// the rows of the box are blacked, and row 23 gets its edge back for a seller or a buyer but stays
// black for goods or a creditor.
TEST_F(AppendTest, TheSavingBoxesShowTheirTextsAndMendTheirEdges) {
  struct Case {
    const char* What;
    std::function<void()> Prepare, Call;
    int X1, X2;
    std::string Saved;
    bool Edge;
  } cases[] = {
      {"seller", [] { InvoiceDocument.Seller = {"S", "a", "b", "n"}; }, Seller, 45, 70, "  Sprzedawca zapisany. ", true},
      {"buyer", [] { InvoiceDocument.Buyer = {"B", "a", "b", "n"}; }, Buyer, 48, 70, "  Nabywca zapisany.", true},
      {"goods", [] { InvoiceDocument.LineCount = 1; InvoiceDocument.Lines[1] = {"G", "k", 1, 7, 1, 1}; }, GoodsLine1, 45,
       65, "  Towar zapisany.", false},
      {"creditor", [] { TransferOrder.Creditor = {"C", "a", "b", "n"}; }, Creditor, 45, 70, "  Wierzyciel zapisany.",
       false},
  };
  for (const Case& c : cases) {
    Backend.Script.clear();
    ClearKeyBuffer();
    EnterTextMode();
    Start("");
    c.Prepare();
    EXPECT_EQ(Append(c.Call, false), -1) << c.What;  // waiting on the confirmation
    // The length is taken in Mazovia, where a character is one byte and one column; in UTF-8 an
    // accented letter would count twice.
    EXPECT_EQ(Text(22, c.X1 + 1, static_cast<int>(Utf8ToMazovia(c.Saved).size())), c.Saved) << c.What;
    EXPECT_EQ(ScreenAttr(22, c.X1 + 1), 0x2F) << c.What;  // white on green
    EXPECT_EQ(ScreenAttr(21, c.X1), 0x2A) << c.What;      // light green frame
    EXPECT_EQ(Text(21, c.X2, 1), "┐") << c.What;
    Backend.Keys("\r");
    // Uses up the key just scripted, so that the second run has only its own.
    EXPECT_EQ(Run([] { WaitForKey(std::nullopt); ReadKey(); }), -2);
    EnterTextMode();
    Start("");
    c.Prepare();
    EXPECT_EQ(Append(c.Call), -2) << c.What;
    // Both end columns belong to the box: 45 to 70 makes 26.
    const int width = c.X2 - c.X1 + 1;
    EXPECT_TRUE(c.Edge ? Edge(23, c.X1, width) : Blacked(23, c.X1, width)) << c.What;
    EXPECT_TRUE(Blacked(22, c.X1, width)) << c.What;
  }
}

// A sorter that can't be started must not hold up the append: the confirmation still appears.
TEST_F(AppendTest, ASorterThatFailsOnTheReloadOnlyRings) {
  Settings.Options[SortOnFirstLoadOnly] = false;
  PutUnstartable("sortuj");
  Start("");
  InvoiceDocument.Buyer = {"B", "a", "b", "n"};
  EXPECT_EQ(Append(Buyer, false), -1);
  // Start loads without the sorter, so the single bell comes from the reload after the append.
  EXPECT_EQ(Backend.Bells, 1);
  EXPECT_EQ(Text(22, 49, 19), "  Nabywca zapisany.");
}

TEST_F(AppendTest, WithSortingOnEveryLoadTheSorterRunsAfterTheAppend) {
  Settings.Options[SortOnFirstLoadOnly] = false;
  // The script only notes its arguments, each followed by a bar, and leaves the order of the data
  // file alone.
  PutScript("sortuj", "#!/bin/sh\nprintf '%s|' \"$@\" > sorted.txt\n");
  Start(Party('#', "Zeta"));
  InvoiceDocument.Seller = {"Alfa", "a", "b", "n"};
  EXPECT_EQ(Append(Seller), -2);
  // The reload passes the file name and "/s", which is the silent run.
  EXPECT_EQ(File("sorted.txt"), "DANE.DAT|/s|");

  // Sorting only on the first load: the new record is the last one of the file and lists.
  Settings.Options[SortOnFirstLoadOnly] = true;
  // Removed so that a second run of the sorter would show by the file coming back.
  std::remove((Dir + "/sorted.txt").c_str());
  InvoiceDocument.Seller = {"Beta", "a", "b", "n"};
  EXPECT_EQ(Append(Seller), -2);
  EXPECT_EQ(File("sorted.txt"), "");
  // Zeta and Alfa are entries 1 and 2, so Beta is the third, in file order and not by name.
  EXPECT_EQ(Database.SellerTable[3].Name, "Beta");
  EXPECT_EQ(Data().substr(Data().size() - Party('#', "Beta", "a", "b", "n").size()), Party('#', "Beta", "a", "b", "n"));
}

// An open last line has to be ended first, or the new code would join it as "tail@" and no longer
// be a code line. Only what is needed is added: "tail" gets CR LF, "tail" with a CR gets just the
// LF, and a line ended by LF alone is left. End-of-file marks are dropped, however many, because
// reading stops at the first one and the new record would not be found behind it.
TEST_F(AppendTest, ALastLineWithoutItsLineEndIsEndedFirst) {
  struct Case {
    const char* What;
    std::string Before, Joined;
  } cases[] = {
      {"no CR LF", Party('@', "A") + "tail", Party('@', "A") + "tail\r\n"},
      {"a CR alone", Party('@', "A") + "tail\r", Party('@', "A") + "tail\r\n"},
      {"LF alone", Party('@', "A") + "tail\n", Party('@', "A") + "tail\n"},
      {"an end-of-file mark", Party('@', "A") + "\x1A", Party('@', "A")},
      {"an end-of-file mark after an open line", Party('@', "A") + "tail\x1A\x1A", Party('@', "A") + "tail\r\n"},
      {"empty file", "", ""},
  };
  for (const Case& c : cases) {
    Backend.Script.clear();
    ClearKeyBuffer();
    Start(c.Before);
    InvoiceDocument.Buyer = {"New", "a", "b", "n"};
    EXPECT_EQ(Append(Buyer), -2) << c.What;
    EXPECT_EQ(Data(), c.Joined + Party('@', "New", "a", "b", "n")) << c.What;
    EXPECT_EQ(Database.BuyerCount, 2 - (c.Before.empty() ? 1 : 0)) << c.What;  // the new record is found
  }
}

// Fields are stored one to a line, and a line holding just a code character is what CodeOfLine
// takes for the start of a record. The cases put the character into different fields, the name and
// the NIP among them; the refusal leaves the file as it was.
TEST_F(AppendTest, AFieldThatIsACodeCharacterIsRefused) {
  struct Case {
    std::function<void()> Prepare, Call;
    bool Edge;
  } cases[] = {
      {[] { InvoiceDocument.Seller = {"#", "a", "b", "n"}; }, Seller, true},
      {[] { InvoiceDocument.Seller = {"S", "a", "b", "$"}; }, Seller, true},
      {[] { InvoiceDocument.Buyer = {"B", "@", "", ""}; }, Buyer, true},
      {[] { InvoiceDocument.LineCount = 1; InvoiceDocument.Lines[1] = {"G", "&", 0, 22, 0, 0}; }, GoodsLine1, false},
      {[] { TransferOrder.Creditor = {"C", "a", "#", "n"}; }, Creditor, false},
  };
  const std::string text = "  Pole nie może być samym znakiem #, @, & ani $.";
  for (const Case& c : cases) {
    Backend.Script.clear();
    ClearKeyBuffer();
    Start(Party('@', "X"));
    c.Prepare();
    EXPECT_EQ(Append(c.Call, false), -1);
    // 50 columns are the left border, the 48 characters of the text and one blank.
    EXPECT_EQ(Text(22, 25, 50), "│" + text + " ");
    EXPECT_EQ(ScreenAttr(22, 27), 0x4F);
    EXPECT_EQ(Data(), Party('@', "X"));
    Backend.Keys("\r");
    // Uses up the scripted key, so that it can't answer the box of the next case.
    EXPECT_EQ(Run([] { WaitForKey(std::nullopt); ReadKey(); }), -2);
  }
  // After the key the box goes like the duplicate box, the edge mended for a buyer.
  Backend.Script.clear();
  ClearKeyBuffer();
  Start(Party('@', "X"));
  InvoiceDocument.Buyer = {"@", "", "", ""};
  EXPECT_EQ(Append(Buyer), -2);
  // The box spans columns 25 to 75, which makes 51.
  EXPECT_TRUE(Blacked(22, 25, 51));
  EXPECT_TRUE(Edge(23, 25, 51));
  EXPECT_EQ(Data(), Party('@', "X"));
  // A code character inside a longer text is an ordinary text.
  InvoiceDocument.Buyer = {"#1", "a & b", "$", "n"};
  // Replaces the lone "$" given above as the third field, which would have been refused.
  InvoiceDocument.Buyer.PaymentTerms = "100 $";
  EXPECT_EQ(Append(Buyer), -2);
  EXPECT_EQ(Database.BuyerCount, 2);
}

// Fifteen sellers and ninety creditors fill the tables exactly and still load. One more of either
// would make a later load end the program, so the append has to refuse before it writes.
TEST_F(AppendTest, AFullTableTakesNoMoreSellersOrCreditors) {
  std::string sellers, creditors;
  for (int i = 1; i <= 15; ++i) sellers += Party('#', "S" + std::to_string(i));
  for (int i = 1; i <= 90; ++i) creditors += Party('$', "C" + std::to_string(i));
  Start(sellers + creditors);
  InvoiceDocument.Seller = {"New", "", "", ""};
  EXPECT_EQ(Append(Seller, false), -1);
  EXPECT_EQ(Text(22, 41, 29), "  Baza ma już 15 sprzedawców.");
  EXPECT_EQ(InvoiceDocument.Seller.Address, "");  // nothing touched
  TransferOrder.Creditor = {"New", "", "", ""};
  Backend.Script.clear();
  ClearKeyBuffer();
  EXPECT_EQ(Append(Creditor, false), -1);
  EXPECT_EQ(Text(22, 41, 29), "  Baza ma już 90 wierzycieli.");
  EXPECT_EQ(Data(), sellers + creditors);
  EXPECT_EQ(Database.SellerCount, 15);
}

TEST_F(AppendTest, AGoodsLineOutsideTheLinesInUseIsNotStored) {
  Start("");
  InvoiceDocument.LineCount = 2;
  InvoiceDocument.Lines[1] = {"A", "k", 1, 7, 1, 1};
  InvoiceDocument.Lines[2] = {"B", "k", 1, 7, 1, 1};
  for (int n : {0, 3, 15, 16, -1}) {
    EXPECT_EQ(Run([n] { AppendGoods(DataName, n); }), -2) << n;
  }
  EXPECT_EQ(Data(), "");
  EXPECT_EQ(Append([] { AppendGoods(DataName, 2); }), -2);
  EXPECT_EQ(Data(), Goods("B", "k", "7"));
}

// The file goes away between the load and the append. The program then ends with 2, the DOS error
// code for a file not found, where a finished append would give -2.
TEST_F(AppendTest, AFileThatIsGoneEndsWithTheRunTimeError) {
  Start(Party('@', "X"));
  std::remove((Dir + "/" + DataName).c_str());
  InvoiceDocument.Buyer = {"B", "", "", ""};
  EXPECT_EQ(Append(Buyer), 2);
}

TEST_F(AppendTest, TheAppendWaitsWhileAToolHoldsTheDirectory) {
  Start(Party('@', "X"));
  InvoiceDocument.Buyer = {"B", "a", "b", "n"};
  DirectoryLock held;
  ASSERT_EQ(LockForRewrite(held, Dir + "/" + DataName), 0);
  // Scripted before the thread starts, so that the two threads don't touch the script at the same
  // time.
  Backend.Keys("\r");
  int result = 0;
  // From here to the join the checks must be EXPECT: a failed ASSERT would leave the test with the
  // thread unjoined, and destroying such a thread terminates the whole test program.
  std::thread append([&] { result = Run(Buyer); });
  // While the tool works the file stays as it is.
  std::this_thread::sleep_for(std::chrono::milliseconds(150));
  EXPECT_EQ(Data(), Party('@', "X"));
  // The lock has to go before the join, since the append waits for it and the join waits for the
  // append.
  Unlock(held);
  append.join();
  // Read only after the join, because the other thread writes it without any lock.
  EXPECT_EQ(result, -2);
  EXPECT_EQ(Data(), Party('@', "X") + Party('@', "B", "a", "b", "n"));
}

// The record and the line end mended before it must arrive together or not at all. After each
// fault the file must again end in the open "tail", with neither a CR LF nor part of the record
// added.
TEST_F(AppendTest, AFullDiskOrAKillLeavesTheFileAsItWas) {
  const std::string helper = BinDir() + "/veltrax_database_append_helper";
  const std::string before = Party('@', "X") + "tail";  // the line end is mended in the same write
  struct Case {
    const char* Fault;
    int Exit;
    bool Appended;
  } cases[] = {
      {"", 0, true},
      {"write:1", 101, false},       // the disk is full: the run-time error, nothing written
      {"write:1:kill", 128 + 9, false},  // killed just before the bytes go out
      {"fsync:1", 162, false},       // the disk can't confirm it: reported and taken back
  };
  for (const Case& c : cases) {
    PutData(before);
    setenv("VELTRAX_FAULT", c.Fault, 1);
    // Each fault gets a process of its own: the variable is read once per process, and the kill
    // must not take the tests with it.
    ChildRun run = RunChildProgram(helper, {Dir}, ChildScreen::Captured);
    // Cleared at once, so that programs started later don't inherit the fault.
    unsetenv("VELTRAX_FAULT");
    ASSERT_TRUE(run.Started) << run.Output;
    // A child ended by signal 9 is reported as 128 + 9 = 137.
    EXPECT_EQ(run.ExitCode, c.Exit) << c.Fault << run.Output;
    EXPECT_EQ(Data(), c.Appended ? Party('@', "X") + "tail\r\n" + Party('@', "Nowy", "ul. Polna 1", "-", "123") : before)
        << c.Fault;
  }
}

TEST_F(AppendTest, AfterTheRealSorterMovedTheFirstCopyTheSecondIsStillADuplicate) {
  if (!FindProgram("sortuj", {ExecutableDir()})) GTEST_SKIP() << "no sortuj beside the tests";
  // With this option off the reload after an append runs the sorter, so the file is already in
  // order when Append returns.
  Settings.Options[SortOnFirstLoadOnly] = false;
  Start(Party('@', "Beta") + Party('@', "Gamma"));
  InvoiceDocument.Buyer = {"Alfa", "a", "b", "n"};
  EXPECT_EQ(Append(Buyer), -2);
  const std::string sorted = Party('@', "Alfa", "a", "b", "n") + Party('@', "Beta") + Party('@', "Gamma");
  EXPECT_EQ(Data(), sorted);
  // Alfa was appended last but now stands first, and the copy is still found.
  EXPECT_EQ(Append(Buyer, false), -1);
  EXPECT_EQ(Text(22, 41, 32), DuplicateBox);
  EXPECT_EQ(Data(), sorted);
}
