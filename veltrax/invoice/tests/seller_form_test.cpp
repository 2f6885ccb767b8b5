/*
 * Drives the seller form with scripted keystrokes, then checks the screen cells, the invoice's
 * seller and the data file that result. A test loads its records and sets the seller first, then
 * calls Open with the keys, and the helpers turn item numbers into screen positions for the
 * checks. No script here contains Esc, so the form is still on the screen when it is read, and
 * Open gives -1.
 */
#include "veltrax/invoice/seller_form.h"

#include "veltrax/invoice/tests/invoice_fixture.h"

namespace {

// Rows inside the box, indexed by item number; index 0 is no item, and rows 2 and 7 are the gaps
// between the groups. The form's own table of rows holds the same numbers, so a change of layout
// has to be made in both.
constexpr int ItemRows[7] = {0, 1, 3, 4, 5, 6, 8};

struct SellerFormTest : InvoiceTest {
  // Screen row and column of the box's interior.
  static int ScreenRow(int row) { return row + 13; }
  // The frame takes the box's first column, so interior column 14 is screen column 15.
  static int ScreenColumn(int column) { return column + 1; }
  // Samples the first cell of the label, which is enough because a label is drawn in one colour.
  static uint8_t LabelAttr(int item) { return ScreenAttr(ScreenRow(ItemRows[item]), ScreenColumn(2)); }
  // 0xA0 is black on light green. Gives 0 when no item is highlighted and -1 when more than one
  // is: a second match turns the result into -1, and further matches keep it there.
  static int HighlightedItem() {
    int found = 0;
    for (int item = 1; item <= 6; ++item)
      if (LabelAttr(item) == 0xA0) found = found ? -1 : item;
    return found;
  }
  // Reads from the column where the values start, so the label is left out.
  std::string Value(int item, int length) { return Text(ScreenRow(ItemRows[item]), ScreenColumn(14), length); }
  // The keys join those already queued, so a test can prepare its input piece by piece and then
  // call Open with an empty string.
  int Open(const std::string& keys) {
    Backend.Keys(keys);
    return Run(SellerForm);
  }
  // Loads n sellers named S1, S2 and so on with addresses a1, a2, then empties the invoice's
  // seller. A test that needs a seller therefore sets it after this call.
  void PutSellers(int n) {
    std::string records;
    for (int i = 1; i <= n; ++i) records += Party('#', "S" + std::to_string(i), "a" + std::to_string(i), "k", "n");
    Load(records);
    InvoiceDocument.Seller = {};
  }
};

}  // namespace

TEST_F(SellerFormTest, TheFormItsValuesAndItsKeyHelp) {
  PutSellers(2);
  InvoiceDocument.Seller = {"Firma", "Radom", "PKO 1", "123-45"};
  EXPECT_EQ(Open(""), -1);
  EXPECT_EQ(Text(24, 1, 78),
            " Enter - edycja pozycji, Esc - powrót do menu, Insert - z bazy, Home - do bazy");
  EXPECT_EQ(ScreenAttr(24, 2), 0x0E);  // the key yellow
  EXPECT_EQ(ScreenAttr(24, 7), 0x0A);  // its meaning light green
  EXPECT_EQ(Text(13, 1, 2), "┌─");
  EXPECT_EQ(Text(22, 79, 1), "┘");
  EXPECT_EQ(Text(ScreenRow(1), 3, 27), " Z BAZY DANYCH SPRZEDAWCÓW ");
  // Read from the label's first cell at interior column 2, the value begins after 12 cells, that
  // is at column 14.
  EXPECT_EQ(Text(ScreenRow(3), 3, 17), " Nazwa:     Firma");
  EXPECT_EQ(Text(ScreenRow(4), 3, 17), " Adres:     Radom");
  EXPECT_EQ(Text(ScreenRow(5), 3, 17), " R.bank.:   PKO 1");
  EXPECT_EQ(Text(ScreenRow(6), 3, 18), " NIP:       123-45");
  EXPECT_EQ(Text(ScreenRow(8), 3, 34), " DOPISZ SPRZEDAWCĘ DO BAZY DANYCH ");
  EXPECT_EQ(HighlightedItem(), 2);  // the form opens on the name
  EXPECT_EQ(ScreenAttr(ScreenRow(3), ScreenColumn(14)), 0x0A);
  EXPECT_EQ(LabelAttr(1), 0x0E);
  // Yellow because storing is possible here: a name, a data file and 2 sellers of at most 15.
  EXPECT_EQ(LabelAttr(6), 0x0E);
}

// Each case breaks one condition and leaves the others met, so just one of the two items goes
// light green (0x0A) while the other stays yellow (0x0E).
TEST_F(SellerFormTest, UnavailableItemsAreDimmedUnlessTheCursorIsOnThem) {
  const struct {
    const char* Name;
    int Sellers;
    bool DataFile;
    const char* SellerName;
    uint8_t List, Store;
  } cases[] = {
      {"no sellers", 0, true, "X", 0x0A, 0x0E},
      {"no data file", 2, false, "X", 0x0E, 0x0A},
      {"no name", 2, true, "", 0x0E, 0x0A},
      {"a full table", 15, true, "X", 0x0E, 0x0A},
  };
  for (const auto& c : cases) {
    PutSellers(c.Sellers);
    // Changed after the load, so the sellers stay in memory and the list item stays available.
    Database.DataFileName = c.DataFile ? DataName : "";
    InvoiceDocument.Seller.Name = c.SellerName;
    EXPECT_EQ(Open(""), -1);
    EXPECT_EQ(LabelAttr(1), c.List) << c.Name;
    EXPECT_EQ(LabelAttr(6), c.Store) << c.Name;
    EXPECT_EQ(Open(K(KeyDown) + K(KeyDown) + K(KeyDown) + K(KeyDown)), -1);
    EXPECT_EQ(HighlightedItem(), 6) << c.Name;  // highlighted all the same
  }
}

// The form opens on item 2 and has seven stops for six items. Up twice goes 2, 1, 7, and six times
// Down goes from 2 through 7 back to 1. In the last case P counts as Down and H as Up: 2, 3, 4, 3.
TEST_F(SellerFormTest, TheCursorStopsOnceWithNothingHighlighted) {
  const struct {
    std::string Keys;
    int Highlighted;
  } cases[] = {
      {K(KeyUp), 1},
      {K(KeyUp) + K(KeyUp), 0},  // the seventh stop
      {K(KeyDown) + K(KeyDown) + K(KeyDown) + K(KeyDown), 6},
      {K(KeyDown) + K(KeyDown) + K(KeyDown) + K(KeyDown) + K(KeyDown), 0},
      {K(KeyDown) + K(KeyDown) + K(KeyDown) + K(KeyDown) + K(KeyDown) + K(KeyDown), 1},
      {"PPH", 3},  // letters with the arrows' codes
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Open(c.Keys), -1);
    EXPECT_EQ(HighlightedItem(), c.Highlighted) << c.Keys.size();
  }
}

// One Enter opens a field and the next one ends it, after which the cursor stands on the following
// item. Just the name gets a capital; the address keeps its small "ul.".
TEST_F(SellerFormTest, TypedFieldsMoveTheCursorOnAndTheNameGetsItsCapital) {
  NoDataFile();
  Backend.Keys("\r");
  Type("zakład\r");
  Type("\rul. Łąkowa 1\r\r\r");  // the account left empty
  Backend.Keys("\r526-000-00-00\r");
  EXPECT_EQ(Open(""), -1);
  // A reference to the live record, so the checks after the second Open see the new values.
  const PartyRecord& s = InvoiceDocument.Seller;
  EXPECT_EQ(s.Name, Utf8ToMazovia("Zakład"));
  EXPECT_EQ(s.Address, Utf8ToMazovia("ul. Łąkowa 1"));
  EXPECT_EQ(s.BankAccount, "");
  EXPECT_EQ(s.Nip, "526-000-00-00");
  EXPECT_EQ(HighlightedItem(), 6);
  EXPECT_EQ(Value(2, 7), "Zakład ");
  // With no sellers an empty name stays empty and the address comes next.
  EXPECT_EQ(Open("\r\r"), -1);
  EXPECT_EQ(s.Name, "");
  EXPECT_EQ(HighlightedItem(), 3);
}

// The script stops in the middle of the typing, so the checks see the open field: the 21
// characters of the old name are gone and the new ones stand in yellow.
TEST_F(SellerFormTest, TheFieldIsBlankedAndTypedInYellow) {
  InvoiceDocument.Seller.Name = "Old name that is long";
  EXPECT_EQ(Open("\rab"), -1);
  EXPECT_EQ(Value(2, 24), "ab                      ");
  EXPECT_EQ(ScreenAttr(ScreenRow(3), ScreenColumn(14)), 0x0E);
  EXPECT_EQ(Console.CursorStart, 12);  // the text cursor is shown while a field is typed
}

// The four scripts reach the list by Insert, by the letter R that shares its code, by Up to item 1
// and Enter, and by an empty name. Down and Enter then take the second seller.
TEST_F(SellerFormTest, TheListIsOpenedByInsertByItemOneAndByAnEmptyName) {
  for (const std::string& keys : {K(KeyIns) + K(KeyDown) + "\r", "R" + K(KeyDown) + "\r",
                                  K(KeyUp) + "\r" + K(KeyDown) + "\r", "\r\r" + K(KeyDown) + "\r"}) {
    PutSellers(3);
    InvoiceDocument.Seller.Name = "Mine";
    EXPECT_EQ(Open(keys), -1);
    EXPECT_EQ(InvoiceDocument.Seller.Name, "S2") << keys.size();
    EXPECT_EQ(InvoiceDocument.Seller.Address, "a2");
    EXPECT_EQ(Value(2, 3), "S2 ");  // the form drawn again after the list
  }
  // With no sellers neither Insert nor item 1 opens anything.
  PutSellers(0);
  // Starts from a fresh screen, so the blank checked below shows that no list was drawn there.
  EnterTextMode();
  EXPECT_EQ(Open(K(KeyIns) + K(KeyUp) + "\r"), -1);
  EXPECT_EQ(Text(5, 11, 1), " ");
}

// Item 6 and Home have to give the same result, although Home works while the cursor is still on
// the name.
TEST_F(SellerFormTest, StoringTheSellerByItemSixOrByHome) {
  PutSellers(1);
  InvoiceDocument.Seller = {"Nowa", "", "", ""};
  // Down four times to item 6, Enter; the saving box waits for its key.
  EXPECT_EQ(Open(K(KeyDown) + K(KeyDown) + K(KeyDown) + K(KeyDown) + "\r" + "\r"), -1);
  EXPECT_EQ(Database.SellerCount, 2);
  EXPECT_EQ(InvoiceDocument.Seller.Address, "-");  // the placeholders go into the form too
  EXPECT_EQ(Value(3, 2), "- ");
  InvoiceDocument.Seller = {"Inna", "a", "b", "c"};
  EXPECT_EQ(Open(K(KeyHome) + "\r"), -1);
  EXPECT_EQ(Database.SellerCount, 3);
  // New records follow the loaded one in the order of storing, with a dash for each field left
  // empty.
  EXPECT_EQ(Data(), Party('#', "S1", "a1", "k", "n") + Party('#', "Nowa", "-", "-", "-") + Party('#', "Inna", "a", "b", "c"));
}

// Home and item 6 are both tried without a data file, then item 6 with 15 sellers. The address
// tells the outcome, because a completed store would have put a dash into it.
TEST_F(SellerFormTest, WithoutADataFileOrWithAFullTableNothingIsStored) {
  NoDataFile();
  InvoiceDocument.Seller = {"Nowa", "", "", ""};
  EXPECT_EQ(Open(K(KeyHome) + K(KeyDown) + K(KeyDown) + K(KeyDown) + K(KeyDown) + "\r"), -1);
  EXPECT_EQ(InvoiceDocument.Seller.Address, "");  // no append ran
  PutSellers(15);
  const std::string before = Data();
  InvoiceDocument.Seller = {"Nowa", "", "", ""};
  EXPECT_EQ(Open(K(KeyDown) + K(KeyDown) + K(KeyDown) + K(KeyDown) + "\r"), -1);
  EXPECT_EQ(Data(), before);
  EXPECT_EQ(InvoiceDocument.Seller.Address, "");
}
