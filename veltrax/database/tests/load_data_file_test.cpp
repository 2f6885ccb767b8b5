/*
 * Puts small data files in a scratch directory, runs LoadDataFile on them and checks the counts,
 * the seller and creditor tables, the messages and the default seller of the invoice. The load
 * first runs the sorter if asked to, then counts code lines and fills the tables. Database and
 * InvoiceDocument live on between loads within a test, and several tests depend on that to show
 * what a second load overwrites and what it leaves. Load answers -2 when the loader returned and
 * the exit code when it ended the program.
 */
#include "veltrax/database/load_data_file.h"

#include "platform/child.h"
#include "veltrax/database/tests/load_fixture.h"

namespace {

struct LoadTest : LoadFixture {};

}  // namespace

TEST_F(LoadTest, EveryWholeCodeLineCountsAsARecordOfItsKind) {
  // Counting goes by lines and not by records: a line counts when it consists of the code
  // character alone, wherever it stands. The seller with the fields S, @, & and $ therefore adds
  // one to each of the four counts, while " @", "@@" and "@ " add nothing.
  struct Case {
    const char* What;
    std::string Bytes;
    int Sellers, Buyers, Goods, Creditors;
  } cases[] = {
      {"empty file", "", 0, 0, 0, 0},
      {"one of each", Party('#', "S") + Party('@', "B") + Goods("G", "k", "22") + Party('$', "C"), 1, 1, 1, 1},
      {"a last code line without CR LF", Party('@', "B") + "$", 0, 1, 0, 1},
      {"LF alone", "@\n1\n2\n3\n4\n@\n", 0, 2, 0, 0},
      {"a field that is a code line counts", Record('#', {"S", "@", "&", "$"}), 1, 1, 1, 1},
      {"no blanks, no longer lines", " @\r\n@@\r\n@ \r\n&&\r\n", 0, 0, 0, 0},
      {"a code cut out of a long line is none", "$" + std::string(300, ' ') + "\r\n", 0, 0, 0, 0},
      {"0x1A ends the file", Party('@', "B") + "\x1A" + Party('@', "C"), 0, 1, 0, 0},
      {"500 buyers have no limit", Parties('@', 500, "B"), 0, 500, 0, 0},
  };
  for (const Case& c : cases) {
    PutData(c.Bytes);
    EXPECT_EQ(Load(), -2) << c.What;
    EXPECT_EQ(Database.SellerCount, c.Sellers) << c.What;
    EXPECT_EQ(Database.BuyerCount, c.Buyers) << c.What;
    EXPECT_EQ(Database.GoodsCount, c.Goods) << c.What;
    EXPECT_EQ(Database.CreditorCount, c.Creditors) << c.What;
  }
  EXPECT_EQ(Backend.LineOutput, "");  // an empty file loads without a message
}

TEST_F(LoadTest, SellersAndCreditorsAreLoadedInFileOrder) {
  // Longer than a table field holds: of the 120 letters the first 100 are kept.
  const std::string longName(120, 'N');
  PutData(Party('$', "C1", "ca", "cb", "cn") + Party('#', "Zeta", "za", "zb", "zn") + Party('@', "B") +
          Party('#', longName, "ya", "", "yn") + Party('$', "C2"));
  EXPECT_EQ(Load(), -2);
  // The tables are indexed from 1, so the entry at index SellerCount is the last valid one. The
  // assertion stops the test here if the count is wrong, before entries are compared.
  ASSERT_EQ(Database.SellerCount, 2);
  EXPECT_EQ(Database.SellerTable[1].Name, "Zeta");
  EXPECT_EQ(Database.SellerTable[1].Nip, "zn");
  EXPECT_EQ(Database.SellerTable[2].Name, std::string(100, 'N'));
  EXPECT_EQ(Database.SellerTable[2].BankAccount, "");
  ASSERT_EQ(Database.CreditorCount, 2);
  EXPECT_EQ(Database.CreditorTable[1].Address, "ca");
  EXPECT_EQ(Database.CreditorTable[2].Name, "C2");

  // Entries above the count keep what an earlier load left there.
  PutData(Party('#', "Only"));
  EXPECT_EQ(Load(), -2);
  EXPECT_EQ(Database.SellerCount, 1);
  EXPECT_EQ(Database.SellerTable[1].Name, "Only");
  EXPECT_EQ(Database.SellerTable[2].Name, std::string(100, 'N'));
  EXPECT_EQ(Database.CreditorCount, 0);
  EXPECT_EQ(Database.CreditorTable[1].Name, "C1");
}

TEST_F(LoadTest, ACodeLineReadAsAFieldLeavesACountedSellerEmpty) {
  // Old values are planted so that the empty fields checked below must have been written by the
  // load and not merely left blank.
  Database.SellerTable[2] = {"old", "old", "old", "old"};
  // Two lines hold only '#', so two sellers are counted. Reading the first record uses up the
  // second '#' as its address; the search for another seller then meets the end of the file, and
  // entry 2 is emptied.
  PutData(Record('#', {"S", "#", "x", "y"}) + Party('@', "B"));
  EXPECT_EQ(Load(), -2);
  ASSERT_EQ(Database.SellerCount, 2);
  EXPECT_EQ(Database.SellerTable[1].Address, "#");
  EXPECT_EQ(Database.SellerTable[2].Name, "");  // searched to the end of the file
  EXPECT_EQ(Database.SellerTable[2].Nip, "");

  // A record cut short by the end of the file: the missing fields are empty.
  Database.CreditorTable[1] = {"old", "old", "old", "old"};
  PutData("$\r\nC\r\nA");
  EXPECT_EQ(Load(), -2);
  EXPECT_EQ(Database.CreditorTable[1].Name, "C");
  EXPECT_EQ(Database.CreditorTable[1].Address, "A");
  EXPECT_EQ(Database.CreditorTable[1].BankAccount, "");
  EXPECT_EQ(Database.CreditorTable[1].Nip, "");
}

TEST_F(LoadTest, TheLimitsEndTheProgramAfterTheirMessage) {
  const std::string sellerMessage = "\nPrzekroczona została o 1 maksymalna ilość sprzedawców w bazie danych.\n"
                                    "Użyj programu SELEKCJA.EXE do skasowania części zapisów.\n"
                                    "Naciśnij jakiś klawisz ...\n\n";
  const std::string creditorMessage = "\nPrzekroczona została o 1 maksymalna ilość wierzycieli w bazie danych.\n"
                                      "Użyj programu SELEKCJA.EXE do skasowanie części zapisów.\n"
                                      "Naciśnij jakiś klawisz ...\n\n";
  // Up to 15 sellers and 90 creditors fit. The number in the message is the excess, so 20 sellers
  // give 5. With both limits passed only the sellers' message appears, as the program ends there.
  struct Case {
    int Sellers, Creditors;
    int Exit;
    std::string Message;  // UTF-8
  } cases[] = {
      {15, 90, -2, ""},
      {16, 0, 0, sellerMessage},
      {0, 91, 0, creditorMessage},
      {20, 100, 0,
       "\nPrzekroczona została o 5 maksymalna ilość sprzedawców w bazie danych.\n"
       "Użyj programu SELEKCJA.EXE do skasowania części zapisów.\n"
       "Naciśnij jakiś klawisz ...\n\n"},
  };
  for (const Case& c : cases) {
    ResetConsole();
    ClearKeyBuffer();
    Backend.LineOutput.clear();
    // The case within the limits leaves its "x" unread, and without this it would be waiting for
    // the next case.
    Backend.Script.clear();
    PutData(Parties('#', c.Sellers, "S") + Parties('$', c.Creditors, "C"));
    Backend.Keys("x");
    EXPECT_EQ(Load(), c.Exit) << c.Sellers << "/" << c.Creditors;
    EXPECT_EQ(MazoviaToUtf8(Backend.LineOutput), c.Message) << c.Sellers << "/" << c.Creditors;
    EXPECT_EQ(Backend.Script.empty(), c.Exit == 0) << "the key is read before the end";
  }
  // The last entry of each table is usable, so the limits themselves are still allowed.
  EXPECT_EQ(Database.SellerTable[15].Name, "S15");
  EXPECT_EQ(Database.CreditorTable[90].Name, "C90");
}

TEST_F(LoadTest, AMissingFileIsReportedAndForgottenButTheTablesStay) {
  PutData(Party('#', "Kept") + Party('@', "B"));
  EXPECT_EQ(Load(), -2);
  Backend.Keys("\r");
  Database.DataFileName = "BRAK.DAT";
  // The name passed in decides which file is opened, while DataFileName supplies the text of the
  // message.
  EXPECT_EQ(Load(false, true, "INNY.DAT"), -2);  // the message names DataFileName
  EXPECT_EQ(MazoviaToUtf8(Backend.LineOutput),
            "Brak pliku BRAK.DAT. Skorzystaj z menu Pliki aby go utworzyć.\n\nNaciśnij ENTER ...\n");
  EXPECT_TRUE(Backend.Script.empty());
  // The name is emptied after the failure, but the counts and tables from the earlier load remain.
  EXPECT_EQ(Database.DataFileName, "");
  EXPECT_EQ(Database.SellerCount, 1);
  EXPECT_EQ(Database.BuyerCount, 1);
  EXPECT_EQ(Database.SellerTable[1].Name, "Kept");

  // A directory of that name is no data file.
  ASSERT_EQ(mkdir((Dir + "/KATALOG.DAT").c_str(), 0755), 0);
  Backend.Keys("\r");
  Database.DataFileName = "KATALOG.DAT";
  EXPECT_EQ(Load(false, true, "KATALOG.DAT"), -2);
  EXPECT_EQ(Database.DataFileName, "");
}

TEST_F(LoadTest, OnTheScreenTheMessageGoesToTheCursorOfTheOutputWindow) {
  EnterTextMode();
  Window(10, 10, 79, 20);
  // Window coordinates count from the window's corner: column 3, row 2 is column 12, row 11 on the
  // screen. The two line ends in the message leave row 12 blank and continue on row 13 at the
  // window's first column, 10.
  GotoXY(3, 2);
  TextColor(Yellow);
  Backend.Keys("\r");
  EXPECT_EQ(Load(), -2);
  EXPECT_EQ(Text(11, 12, 20), "Brak pliku DANE.DAT.");
  EXPECT_EQ(Text(12, 10, 60), std::string(60, ' '));
  EXPECT_EQ(Text(13, 10, 18), "Naciśnij ENTER ...");
  EXPECT_EQ(ScreenAttr(11, 12), 0x0E);
}

TEST_F(LoadTest, ANameThatDiffersOnlyInCaseIsTheSameFile) {
  PutFile("dane.dat", Party('#', "S"));
  EXPECT_EQ(Load(), -2);
  EXPECT_EQ(Database.SellerCount, 1);
  // DataFileName keeps its own spelling and does not take over the lower case found on disk.
  EXPECT_EQ(Database.DataFileName, DataName);
}

TEST_F(LoadTest, TheFirstSellerBecomesTheDefaultSellerOnlyOfAnEmptyInvoice) {
  // Whether the invoice is filled depends on its seller's name: a NIP alone does not prevent it, a
  // name does. The first seller in the file is copied, except that an empty NIP there does not
  // wipe out one already on the invoice.
  struct Case {
    const char* What;
    PartyRecord Before;
    std::string File;
    PartyRecord After;
  } cases[] = {
      {"empty invoice", {}, Party('#', "S1", "A1", "K1", "N1") + Party('#', "S2"), {"S1", "A1", "K1", "N1"}},
      {"an empty NIP in the file keeps the invoice's", {"", "", "", "111"}, Party('#', "S1", "A1", "K1", ""),
       {"S1", "A1", "K1", "111"}},
      {"a seller on the invoice stays", {"Mine", "", "", ""}, Party('#', "S1", "A1", "K1", "N1"), {"Mine", "", "", ""}},
      {"no sellers", {"", "x", "", ""}, Party('@', "B"), {"", "x", "", ""}},
      {"empty file", {"", "", "k", ""}, "", {"", "", "k", ""}},
  };
  for (const Case& c : cases) {
    InvoiceDocument.Seller = c.Before;
    PutData(c.File);
    EXPECT_EQ(Load(), -2);
    EXPECT_EQ(InvoiceDocument.Seller.Name, c.After.Name) << c.What;
    EXPECT_EQ(InvoiceDocument.Seller.Address, c.After.Address) << c.What;
    EXPECT_EQ(InvoiceDocument.Seller.BankAccount, c.After.BankAccount) << c.What;
    EXPECT_EQ(InvoiceDocument.Seller.Nip, c.After.Nip) << c.What;
  }
}

TEST_F(LoadTest, TheSorterGetsTheNameAndTheSwitchAsSeparateArguments) {
  PutNotingSorter("sortuj");
  PutData(Party('#', "S"));
  EnterTextMode();
  // The window covers screen rows 5 to 10, so its row 6 is screen row 10. The sorter's output
  // begins with a line end, which moves to row 11 below the window; if it went through the window,
  // the text on row 10 would scroll up.
  Window(5, 5, 60, 10);
  GotoXY(1, 6);  // the window's last row, where a form's last field would be
  Write("ostatni wiersz");
  GotoXY(1, 6);
  // A silent run adds /s as second argument, and only then does the noting script print its line.
  EXPECT_EQ(Load(true, true), -2);
  EXPECT_EQ(File("sortuj-args.txt"), "DANE.DAT\n/s\n");
  // Its output shows as DOS showed a child's lines: from the cursor over the whole screen,
  // a line end going to the screen's first column; the window is not scrolled by it.
  EXPECT_EQ(Text(11, 1, 21), "Błędna nazwa pliku X.");
  EXPECT_EQ(Text(10, 5, 14), "ostatni wiersz");
  // The cursor is back where it stood before the sorter ran, so the caller can go on writing in
  // its window.
  EXPECT_EQ(WhereX(), 1);
  EXPECT_EQ(WhereY(), 6);
  EXPECT_EQ(Database.SellerCount, 1);

  // A name with a blank stays one argument; no shell ever sees it.
  PutFile("MOJE DANE.DAT", Party('@', "B"));
  EXPECT_EQ(Load(true, true, "MOJE DANE.DAT"), -2);
  EXPECT_EQ(File("sortuj-args.txt"), "MOJE DANE.DAT\n/s\n");

  // With the QuickSort option the other sorter runs.
  PutNotingSorter("ordan2");
  Settings.Options[QuickSortTool] = true;
  // The sortuj script is still in the directory, so the option alone decides which sorter runs.
  EXPECT_EQ(Load(true, true), -2);
  EXPECT_EQ(File("ordan2-args.txt"), "DANE.DAT\n/s\n");
}

TEST_F(LoadTest, ARunAtStartUpIsNotSilentAndHasTheTerminal) {
  PutNotingSorter("sortuj");
  PutData(Party('#', "S"));
  // Without silent the file name is the only argument.
  EXPECT_EQ(Load(true, false), -2);
  EXPECT_EQ(File("sortuj-args.txt"), "DANE.DAT\n");
  EXPECT_EQ(Backend.ChildRuns, 1);       // the terminal was handed over
  EXPECT_EQ(Backend.LineOutput, "");      // its output went to the terminal itself
}

TEST_F(LoadTest, ASorterThatCannotBeStartedRingsTheBellAndTheLoadGoesOn) {
  PutUnstartable("sortuj");
  PutData(Party('#', "S") + Party('@', "B"));
  EXPECT_EQ(Load(true, false), -2);
  // Outside text mode the bell is a BEL character on the line output; in text mode the backend
  // counts it, so Bells is 1 after the second load and not 2.
  EXPECT_EQ(Backend.LineOutput, "\x07");  // at start-up, on the line output
  EXPECT_EQ(Database.BuyerCount, 1);

  EnterTextMode();
  EXPECT_EQ(Load(true, true), -2);
  EXPECT_EQ(Backend.Bells, 1);
  EXPECT_EQ(ScreenText(1, 1, 80), std::string(80, ' '));  // no message

  // The file is not there: no sorter, the message only.
  Backend.Keys("\r");
  // The file is looked for before the sorter is started: the count of bells stays at 1 although
  // the sorter still can't run.
  EXPECT_EQ(Load(true, true, "INNY.DAT"), -2);
  EXPECT_EQ(Backend.Bells, 1);
}

TEST_F(LoadTest, TheRealSorterSortsBeforeTheLoad) {
  // The sorter is a separate program, so the test is skipped where it isn't installed.
  if (!FindProgram("sortuj", {ExecutableDir()})) GTEST_SKIP() << "no sortuj beside the tests";
  PutData(Party('$', "Cz") + Party('#', "Zeta") + Party('@', "B") + Party('#', "Alfa") + Party('$', "Ca"));
  EnterTextMode();
  EXPECT_EQ(Load(true, true), -2);
  ASSERT_EQ(Database.SellerCount, 2);
  EXPECT_EQ(Database.SellerTable[1].Name, "Alfa");
  EXPECT_EQ(Database.SellerTable[2].Name, "Zeta");
  EXPECT_EQ(Database.CreditorTable[1].Name, "Ca");
  // The file began with a '$' record and now begins with '#': the sorter rewrote the file itself,
  // and the tables follow its new order.
  EXPECT_EQ(Data().substr(0, 3), "#\r\n");
}
