/*
 * Runs the buyer list with scripted keys and reads the result from the screen or from the
 * invoice's Buyer. The entries come from the data file and the paging from Database.BuyerCount; no
 * load is made here, so each test sets both. When the keys run out the list is still open and Run
 * gives -1, which leaves the page on the screen to be checked; Enter, Esc or a blank closes it and
 * gives -2.
 */
#include "veltrax/database/pickers.h"
#include "veltrax/database/tests/database_fixture.h"

namespace {

struct BuyerListTest : DatabaseTest {
  void SetUp() override {
    DatabaseTest::SetUp();
    EnterTextMode();
  }
  void PutBuyers(int n) {
    std::string bytes = Party('#', "Seller");
    // Goods stand between the buyers, and a seller before them, so the list has to pass over
    // records of other kinds.
    for (int i = 1; i <= n; ++i) bytes += Party('@', "B" + std::to_string(i)) + Goods("G", "k", "7");
    PutData(bytes);
    Database.BuyerCount = n;
  }
  // The name shown on interior row k (screen row k + 5).
  static std::string NameOnRow(int k) {
    // Column 13 is the blank before the name, which takes the next 20 columns. The result ends at
    // the first blank, so it suits names of one word, and an empty row gives empty text.
    std::string name = ScreenText(k + 5, 14, 20);
    return name.substr(0, name.find(' '));
  }
  // Gives 0 when no row is highlighted and -1 when more than one is, so a highlight left behind on
  // an old row fails the check.
  static int HighlightedRow() {
    int found = 0;
    for (int k = 1; k <= 15; ++k)
      if (ScreenAttr(k + 5, 13) == 0xA0) found = found ? -1 : k;
    return found;
  }
};

}  // namespace

// The pages hold B1 to B15, B16 to B30 and B31 alone. PgDn keeps the row, so Down, Down, PgDn
// stands on row 3 of the second page; after End it would be row 15, which the third page lacks, so
// the highlight goes to row 1.
TEST_F(BuyerListTest, ThirtyOneBuyersArePagedFifteenFifteenAndOne) {
  struct Case {
    const char* What;
    std::string Keys;
    const char* FirstShown;
    int Rows, Highlighted;
  } cases[] = {
      {"first page", "", "B1", 15, 1},
      {"PgDn keeps the row", Keys({Down, Down, PgDn}), "B16", 15, 3},
      {"PgDn on the third page highlights its only row", Keys({PgDn, PgDn, Down, PgDn}), "B31", 1, 1},
      {"reaching the third page", Keys({End, PgDn, PgDn}), "B31", 1, 1},
      {"PgUp on the third page shows the second", Keys({PgDn, PgDn, PgUp}), "B16", 15, 1},
      {"Up on the second page's first row", Keys({PgDn, Up}), "B1", 15, 15},
      {"Down past the first page", Keys({End, Down}), "B16", 15, 1},
      {"Down on the last buyer does nothing", Keys({PgDn, PgDn, Down, Down}), "B31", 1, 1},
      {"Up on the first page's first row does nothing", Keys({Up}), "B1", 15, 1},
      {"PgUp on the first page goes to its first row", Keys({Down, Down, PgUp}), "B1", 15, 1},
      {"End and Home", Keys({End}), "B1", 15, 15},
      {"PgDn on the last page goes to its last row", Keys({PgDn, Home, PgDn, PgDn}), "B31", 1, 1},
  };
  PutBuyers(31);
  for (const Case& c : cases) {
    Backend.Script.clear();
    ClearKeyBuffer();
    if (!c.Keys.empty()) Backend.Keys(c.Keys);
    EXPECT_EQ(Run(BrowseBuyers), -1) << c.What;
    EXPECT_EQ(NameOnRow(1), c.FirstShown) << c.What;
    // The + 1 skips the letter B: with "B16" and 15 rows the last name is 16 + 15 - 1, so B30.
    EXPECT_EQ(NameOnRow(c.Rows), "B" + std::to_string(std::stoi(c.FirstShown + 1) + c.Rows - 1)) << c.What;
    if (c.Rows < 15) {
      // The row under a short page must be blank, with no name left from the page before.
      EXPECT_EQ(NameOnRow(c.Rows + 1), "") << c.What;
    }
    EXPECT_EQ(HighlightedRow(), c.Highlighted) << c.What;
  }
}

TEST_F(BuyerListTest, TheFrameFitsAShortListAndStaysFullForALongOne) {
  PutBuyers(10);
  EXPECT_EQ(Run(BrowseBuyers), -1);
  EXPECT_EQ(Text(5, 11, 1), "┌");
  // The top edge is on row 5 and the entries on rows 6 to 15, so the bottom edge is on row 16.
  EXPECT_EQ(Text(16, 11, 1), "└");  // 10 interior rows

  Backend.Script.clear();
  PutBuyers(16);
  Backend.Keys(Keys({PgDn}));
  EXPECT_EQ(Run(BrowseBuyers), -1);
  EXPECT_EQ(Text(21, 11, 1), "└");  // always 15 rows
  EXPECT_EQ(NameOnRow(1), "B16");
  // The second page holds one buyer, so the other 14 rows must lose the first page's text and
  // colour.
  for (int k = 2; k <= 15; ++k) {
    EXPECT_EQ(ScreenText(k + 5, 13, 57), std::string(57, ' ')) << k;
    EXPECT_EQ(ScreenAttr(k + 5, 13), 0x0A) << k;
  }
}

TEST_F(BuyerListTest, ARowShowsTheFirstCharactersOfEachField) {
  PutData(Party('@', "Przedsiębiorstwo Handlowe", "ul. Długa 1", "przelew 14 dni", "123-456-78-90") +
          Party('@', "Ala", "", "-", "1"));
  Database.BuyerCount = 2;
  EXPECT_EQ(Run(BrowseBuyers), -1);
  // The name gets 20 columns and the other three fields 10 each, with a blank before each field
  // and one at the end: 50 + 5 = 55.
  EXPECT_EQ(Text(6, 13, 55), " Przedsiębiorstwo Han ul. Długa  przelew 14 123-456-78 ");
  EXPECT_EQ(Text(7, 13, 55), " Ala" + std::string(17, ' ') + " " + std::string(10, ' ') + " -" + std::string(9, ' ') +
                                 " 1" + std::string(10, ' '));
  EXPECT_EQ(ScreenAttr(6, 66), 0xA0);
  EXPECT_EQ(ScreenAttr(7, 13), 0x0A);
}

TEST_F(BuyerListTest, EnterTakesTheWholeBuyerAndEscNothing) {
  const std::string longName = "Przedsiębiorstwo Handlowe";
  PutData(Party('@', "First") + Party('@', longName, "ul. Długa 1", "gotówką", "123"));
  Database.BuyerCount = 2;
  InvoiceDocument.Buyer = {"Mine", "", "", ""};
  Backend.Keys(Keys({Down}) + "\x1b");
  EXPECT_EQ(Run(BrowseBuyers), -2);
  EXPECT_EQ(InvoiceDocument.Buyer.Name, "Mine");
  Backend.Keys(Keys({Down}) + " ");
  EXPECT_EQ(Run(BrowseBuyers), -2);
  EXPECT_EQ(InvoiceDocument.Buyer.Name, "Mine");
  Backend.Keys(Keys({Down}) + "\r");
  EXPECT_EQ(Run(BrowseBuyers), -2);
  // The name has 25 characters and the row shows 20, so the record is taken from the file's fields
  // and not from the screen.
  EXPECT_EQ(InvoiceDocument.Buyer.Name, Utf8ToMazovia(longName));
  EXPECT_EQ(InvoiceDocument.Buyer.PaymentTerms, Utf8ToMazovia("gotówką"));
  EXPECT_EQ(InvoiceDocument.Buyer.Nip, "123");
  EXPECT_EQ(HighlightedRow(), 0);
}

TEST_F(BuyerListTest, CountsBeyondTheFileShowEmptyEntries) {
  PutData(Party('@', "Only"));
  Database.BuyerCount = 20;  // the file changed behind VELTRAX's back
  InvoiceDocument.Buyer = {"Mine", "", "", ""};
  // The first PgDn turns to entries 16 to 20, the second goes to the last of these five rows, and
  // Down stays there. Enter then takes an entry the file doesn't have, which empties the buyer.
  Backend.Keys(Keys({PgDn, PgDn, Down}) + "\r");
  EXPECT_EQ(Run(BrowseBuyers), -2);
  EXPECT_EQ(InvoiceDocument.Buyer.Name, "");
}

// 40000 is above 32767, the largest signed 16-bit number; a count kept in 16 bits would turn
// negative and the list would not page on.
TEST_F(BuyerListTest, AListBeyondSixteenBitsPagesOnToItsEnd) {
  std::string bytes;
  for (int i = 1; i <= 40000; ++i) bytes += Party('@', "B" + std::to_string(i));
  PutData(bytes);
  Database.BuyerCount = 40000;
  Backend.Keys(Keys({PgDn}));
  EXPECT_EQ(Run(BrowseBuyers), -1);
  EXPECT_EQ(Text(21, 11, 1), "└");  // the full frame of a long list
  EXPECT_EQ(NameOnRow(1), "B16");
}
