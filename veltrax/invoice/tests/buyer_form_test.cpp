/*
 * Drives the buyer form on the headless display by scripted keys and checks three things: what the
 * screen shows, where the cursor ends up and what the invoice's buyer holds. Open queues the keys
 * and runs the form until they run out, so -1 means the form, or a box over it, was still waiting
 * and its screen can be read. The buyer and the payment term live in the global InvoiceDocument,
 * so successive calls of Open in a test continue from what the previous one left.
 */
#include "veltrax/invoice/buyer_form.h"

#include "veltrax/invoice/tests/invoice_fixture.h"

namespace {

// Form row of each item. Items count from 1, so entry 0 only fills the place; rows 3 and 8
// separate the groups. Item 5, the payment terms, is on form row 6 and so on screen row 18.
constexpr int ItemRows[8] = {0, 1, 2, 4, 5, 6, 7, 9};

struct BuyerFormTest : InvoiceTest {
  static int ScreenRow(int row) { return row + 12; }
  // The first cell of the label is enough to tell the item's state: 0xA0 under the cursor, 0x0E
  // normal, 0x0A dimmed.
  static uint8_t LabelAttr(int item) { return ScreenAttr(ScreenRow(ItemRows[item]), 3); }
  // Gives 0 when no item is highlighted and -1 when more than one is, so comparing with an item
  // number also proves that the highlight is on that item alone.
  static int HighlightedItem() {
    int found = 0;
    for (int item = 1; item <= 7; ++item)
      if (LabelAttr(item) == 0xA0) found = found ? -1 : item;
    return found;
  }
  // The value of an item, from its column.
  std::string Value(int item, int length) { return Text(ScreenRow(ItemRows[item]), 16, length); }
  // The keys go behind those already queued, so a test may queue typed text first and then call
  // Open with an empty string.
  int Open(const std::string& keys) {
    Backend.Keys(keys);
    return Run(BuyerForm);
  }
  std::string Terms() { return MazoviaToUtf8(InvoiceDocument.Buyer.PaymentTerms); }
  static std::string Down(int times) {
    std::string keys;
    for (int i = 0; i < times; ++i) keys += K(KeyDown);
    return keys;
  }
};

}  // namespace

// The records in the file and the buyer on the invoice differ on purpose: the form must show the
// invoice's own buyer, Nowak, and not the one loaded from the file. The cursor starts on item 2.
TEST_F(BuyerFormTest, TheFormAndItsTwoRowsOfKeyHelp) {
  Load(Party('@', "Kowalski", "Radom", "gotówką", "111"));
  InvoiceDocument.Buyer = {"Nowak", "Kielce", "-", "222"};
  EXPECT_EQ(Open(""), -1);
  EXPECT_TRUE(ShowsAt(24, 1, " Enter - edycja, Esc - powrót do menu, ↑,↓ - wybór linii, N - z bazy wg. NIP "));
  EXPECT_TRUE(ShowsAt(25, 1, " Insert - z bazy, Home - do bazy, G - płatne gotówką, P - przelewem bankowym"));
  EXPECT_EQ(ScreenAttr(24, 40), 0x0E);  // the arrows are keys
  EXPECT_TRUE(ShowsAt(ScreenRow(1), 3, " Z BAZY DANYCH NABYWCÓW - LISTA NAZW              "));
  EXPECT_TRUE(ShowsAt(ScreenRow(2), 3, " Z BAZY DANYCH NABYWCÓW - NIP "));
  EXPECT_TRUE(ShowsAt(ScreenRow(4), 3, " Nazwa:      Nowak"));
  EXPECT_TRUE(ShowsAt(ScreenRow(5), 3, " Adres:      Kielce"));
  EXPECT_TRUE(ShowsAt(ScreenRow(6), 3, " Sp.zapł.:   -"));
  EXPECT_TRUE(ShowsAt(ScreenRow(7), 3, " NIP:        222"));
  EXPECT_TRUE(ShowsAt(ScreenRow(9), 3, " DOPISZ NABYWCĘ DO BAZY DANYCH "));
  EXPECT_EQ(HighlightedItem(), 2);
  // With the sorter run on every load the list is alphabetical.
  Settings.Options[SortOnFirstLoadOnly] = false;
  EXPECT_EQ(Open(""), -1);
  EXPECT_TRUE(ShowsAt(ScreenRow(1), 3, " Z BAZY DANYCH NABYWCÓW - ALFABETYCZNA LISTA NAZW "));
}

// Items 1 and 2 depend on there being buyers in memory, item 7 on the invoice's buyer having a
// name. The cursor is moved off the items under test, because its highlight would hide their
// dimming.
TEST_F(BuyerFormTest, DimmedItems) {
  Load("");
  InvoiceDocument.Buyer.Name = "X";
  EXPECT_EQ(Open(K(KeyDown)), -1);  // the cursor on item 3
  EXPECT_EQ(LabelAttr(1), 0x0A);
  EXPECT_EQ(LabelAttr(2), 0x0A);
  EXPECT_EQ(LabelAttr(7), 0x0E);
  InvoiceDocument.Buyer.Name = "";
  EXPECT_EQ(Open(K(KeyDown)), -1);
  EXPECT_EQ(LabelAttr(7), 0x0A);
  EXPECT_EQ(Open(K(KeyUp)), -1);
  EXPECT_EQ(LabelAttr(1), 0xA0);  // the cursor item is highlighted all the same
  // With no buyers Enter on items 1 and 2 does nothing.
  EXPECT_EQ(Open(K(KeyUp) + "\r" + K(KeyDown) + "\r"), -1);
  EXPECT_TRUE(ShowsAt(5, 11, " "));
  EXPECT_EQ(HighlightedItem(), 2);
}

// An extended key is recognised by its scan code, which equals the code of a capital letter: P is
// Down, H is Up, G is Home. Small g is a separate key that sets cash payment. From item 2, HH goes
// to 1 and wraps to 7; six times Down passes 7 and wraps to 1.
TEST_F(BuyerFormTest, TheKeysByTheirCodes) {
  const struct {
    const char* Name;
    std::string Name0;  // the buyer's name before
    std::string Keys;
    int Cursor;
    const char* Terms;
  } cases[] = {
      {"g", "", "g", 2, "gotówką"},
      {"G without a name to store", "", "G", 2, "gotówką"},
      {"Home key, likewise", "", K(KeyHome), 2, "gotówką"},
      {"P is Down", "", "P", 3, "-"},
      {"H is Up", "", "HH", 7, "-"},
      {"Down wraps", "", Down(6), 1, "-"},
      {"other keys", "", "xz1", 2, "-"},
  };
  NoDataFile();
  for (const auto& c : cases) {
    InvoiceDocument.Buyer = {c.Name0, "", "-", ""};
    EXPECT_EQ(Open(c.Keys), -1) << c.Name;
    EXPECT_EQ(HighlightedItem(), c.Cursor) << c.Name;
    EXPECT_EQ(Terms(), c.Terms) << c.Name;
  }
}

// With a name and a data file, G stores the buyer instead of setting cash. Fields left empty are
// stored as a dash, and the invoice's own terms become a dash too.
TEST_F(BuyerFormTest, HomeAndGStoreTheBuyerWhenTheyCan) {
  Load(Party('@', "Stary"));
  InvoiceDocument.Buyer = {"Nowy", "", "", ""};
  EXPECT_EQ(Open("G\r"), -1);  // the saving box's key
  EXPECT_EQ(Database.BuyerCount, 2);
  EXPECT_EQ(Terms(), "-");
  // Five steps down from item 2 reach item 7; the first Enter tries to store and the second closes
  // the box that refuses it.
  EXPECT_EQ(Open(Down(5) + "\r\r"), -1);  // item 7: the same buyer again is refused
  EXPECT_EQ(Database.BuyerCount, 2);
  EXPECT_EQ(Data(), Party('@', "Stary") + Party('@', "Nowy", "-", "-", "-"));
}

TEST_F(BuyerFormTest, TypedFieldsAndThePaymentTermsTypedAsOneLetter) {
  NoDataFile();
  const struct {
    const char* Typed;
    const char* Terms;
  } cases[] = {{"g", "gotówką"}, {"G", "gotówką"}, {"gotowka", "gotowka"}, {"gg", "gg"}, {"", ""}};
  for (const auto& c : cases) {
    InvoiceDocument.Buyer = {};
    Backend.Keys(K(KeyDown) + "\r");
    // After each field the cursor moves on by itself, so the next Enter opens the following one:
    // name, address, terms, ending on item 6. A lone g or G turns into the cash text; longer input
    // stays as typed.
    Type("kowalski\r\rRadom\r\r" + std::string(c.Typed) + "\r");
    EXPECT_EQ(Open(""), -1);
    EXPECT_EQ(InvoiceDocument.Buyer.Name, "Kowalski");
    EXPECT_EQ(InvoiceDocument.Buyer.Address, "Radom");
    EXPECT_EQ(Terms(), c.Terms) << c.Typed;
    EXPECT_EQ(HighlightedItem(), 6);
  }
  EXPECT_EQ(Open(Down(4) + "\r12-34\r"), -1);
  EXPECT_EQ(InvoiceDocument.Buyer.Nip, "12-34");
  EXPECT_EQ(HighlightedItem(), 7);
}

// The list is reached in three ways: an empty name, Insert and item 1. It opens on its first
// record, so Enter alone takes B1 and Down with Enter takes B2.
TEST_F(BuyerFormTest, AnEmptyNameOpensTheBuyerList) {
  Load(Party('@', "B1") + Party('@', "B2"));
  EXPECT_EQ(Open(K(KeyDown) + "\r\r" + K(KeyDown) + "\r"), -1);
  EXPECT_EQ(InvoiceDocument.Buyer.Name, "B2");
  EXPECT_EQ(HighlightedItem(), 3);
  EXPECT_EQ(Open(K(KeyIns) + "\r"), -1);
  EXPECT_EQ(InvoiceDocument.Buyer.Name, "B1");
  EXPECT_EQ(Open(K(KeyUp) + "\r" + K(KeyDown) + "\r"), -1);
  EXPECT_EQ(InvoiceDocument.Buyer.Name, "B2");
}

TEST_F(BuyerFormTest, LookUpByNipAsksForTheNipWhenThereIsNone) {
  Load(Party('@', "B1", "a", "gotówką", "111-22") + Party('@', "B2", "b", "c", "333"));
  // N with no NIP: the NIP is typed on its row first, then looked up.
  EXPECT_EQ(Open("N"), -1);
  EXPECT_EQ(LabelAttr(6), 0xA0);
  EXPECT_EQ(Console.CursorStart, 12);
  InvoiceDocument.Buyer = {};
  // The dashes do not count in the search: 11122 finds the record stored as 111-22.
  EXPECT_EQ(Open("n11122\r"), -1);
  EXPECT_EQ(InvoiceDocument.Buyer.Name, "B1");
  EXPECT_EQ(Terms(), "gotówką");
  // Item 2 with the NIP already there looks it up at once; none found: the box waits.
  InvoiceDocument.Buyer = {"X", "", "", "999"};
  EXPECT_EQ(Open("\r"), -1);
  EXPECT_TRUE(ShowsAt(18, 16, "  W bazie nie ma zapisów zawierających t"));
  // The first Enter looks the NIP up, the second closes the box. Row 18 is the row of the payment
  // terms, which are empty here, so blanks must return.
  EXPECT_EQ(Open("\r\r"), -1);
  EXPECT_EQ(InvoiceDocument.Buyer.Name, "X");
  EXPECT_TRUE(ShowsAt(18, 16, "          "));  // the form drawn again over the box
}

TEST_F(BuyerFormTest, TheTransferTermDialog) {
  NoDataFile();
  InvoiceDocument.SaleDate = {2001, 20, 3, 2};
  InvoiceDocument.PaymentTermDays = 14;
  EXPECT_EQ(Open("p"), -1);
  EXPECT_TRUE(ShowsAt(ScreenRow(6), 16, "przelewem bankowym w ciągu  14  dni, termin zapłaty 3.4.2001  "));
  // The text before the number is 27 characters long, so the four highlighted cells of " 14 " have
  // offsets 27 to 30.
  EXPECT_EQ(ScreenAttr(ScreenRow(6), 16 + 27), 0xA0);  // the number is highlighted with its blanks
  EXPECT_EQ(ScreenAttr(ScreenRow(6), 16 + 30), 0xA0);
  EXPECT_EQ(ScreenAttr(ScreenRow(6), 16 + 31), 0x0A);
  // The rows depend on their order, since each starts from the days the previous one left: 14, 16,
  // 15, 1. Up and Right add a day, Down and Left take one; Enter, Esc and the space bar each
  // accept. With 16 days, 20 March gives 36 - 31 = 5 April.
  const struct {
    std::string Keys;
    int Days;
    const char* Terms;
  } cases[] = {
      {"\r", 14, "przelewem bankowym w ciągu 14 dni, termin zapłaty 3.4.01"},
      {K(KeyUp) + K(KeyRight) + "\x1b", 16, "przelewem bankowym w ciągu 16 dni, termin zapłaty 5.4.01"},
      {K(KeyLeft) + " ", 15, "przelewem bankowym w ciągu 15 dni, termin zapłaty 4.4.01"},
      {Down(20) + "\r", 1, "przelewem bankowym w ciągu 1 dnia, termin zapłaty 21.3.01"},  // no lower than 1
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Open("p" + c.Keys), -1);
    EXPECT_EQ(InvoiceDocument.PaymentTermDays, c.Days);  // kept for the next time
    EXPECT_EQ(Terms(), c.Terms);
    EXPECT_TRUE(ShowsAt(ScreenRow(6), 16, c.Terms));  // shown in the form
  }
  EXPECT_EQ(Open("p"), -1);
  EXPECT_TRUE(ShowsAt(ScreenRow(6), 16, "przelewem bankowym w ciągu  1  dnia, termin zapłaty 21.3.2001"));
  InvoiceDocument.PaymentTermDays = 254;
  EXPECT_EQ(Open("p" + K(KeyUp) + K(KeyUp) + K(KeyUp) + "\r"), -1);
  EXPECT_EQ(InvoiceDocument.PaymentTermDays, 255);  // no higher than 255
  EXPECT_EQ(FormatDate(InvoiceDocument.PaymentDate), "30.11.2001");
}

// Here the dialog comes from a lone p or P typed into the terms field, where P is a letter and not
// Down. This way it shows a comma after "bankowym", which the stored text does not have.
TEST_F(BuyerFormTest, TheDialogFromTheTypedFieldAndTheDueDateOverTheYearsEnd) {
  NoDataFile();
  InvoiceDocument.SaleDate = {2001, 20, 12, 4};
  InvoiceDocument.PaymentTermDays = 14;
  EXPECT_EQ(Open(Down(3) + "\rP\r"), -1);
  EXPECT_TRUE(ShowsAt(ScreenRow(6), 16, "przelewem bankowym, w ciągu  14  dni, termin zapłaty 3.1.2002 "));
  // The longest term with a long date is cut at the form's edge, not wrapped onto the NIP.
  InvoiceDocument.SaleDate = {2001, 20, 3, 2};
  InvoiceDocument.PaymentTermDays = 254;
  EXPECT_EQ(Open(Down(3) + "\rp\r" + K(KeyUp)), -1);
  // The whole text would take 64 cells; from column 16 only 62 fit up to column 77, so the last
  // two digits of the year are cut off.
  EXPECT_TRUE(ShowsAt(ScreenRow(6), 16, "przelewem bankowym, w ciągu  255  dni, termin zapłaty 30.11.20"));
  EXPECT_EQ(Text(ScreenRow(6), 78, 1), " ");
  EXPECT_TRUE(ShowsAt(ScreenRow(7), 2, "  NIP:"));
  InvoiceDocument.SaleDate = {2001, 20, 12, 4};
  InvoiceDocument.PaymentTermDays = 14;
  EXPECT_EQ(Open(Down(3) + "\rp\r\r"), -1);
  EXPECT_EQ(Terms(), "przelewem bankowym w ciągu 14 dni, termin zapłaty 3.1.02");
  EXPECT_EQ(HighlightedItem(), 6);
}
