/*
 * Drives InvoiceScreen and its forms with scripted keys and reads back the characters and colours
 * they leave on a text screen. A test fills the global InvoiceDocument and Shell, queues keys and
 * calls Run, which gives -1 when the keys run out while the code still waits for one and -2 when
 * the code returns by itself. Shell.MenuCursor[5] carries the highlighted item from one run to the
 * next, so loops set it again where a case needs a known start.
 */
#include "veltrax/invoice/invoice_screen.h"

#include <functional>

#include <cstdlib>

#include "veltrax/invoice/buyer_form.h"
#include "veltrax/invoice/goods_lines_editor.h"
#include "veltrax/invoice/seller_form.h"
#include "veltrax/invoice/tests/invoice_fixture.h"
#include "veltrax/kit/screen_kit.h"

namespace {

// Interior rows of the ten items, indexed from 1 with slot 0 unused. The gap between items 6 and 7
// is where the totals stand, on rows 8 to 11.
constexpr int ItemRows[11] = {0, 1, 2, 3, 4, 5, 6, 13, 15, 16, 18};

struct InvoiceScreenTest : InvoiceTest {
  void SetUp() override {
    InvoiceTest::SetUp();
    Shell.SelectedMenu = 5;
    Shell.MenuOpen = true;
  }
  // The environment variable and the saver hook belong to the process, not to the fixture, so they
  // would leak into later tests if they were not undone here.
  void TearDown() override {
    unsetenv("VELTRAX_LPT1");
    SetSaverHook(nullptr);
    InvoiceTest::TearDown();
  }
  // Screen row of a row of the box's interior, and the screen column of its column.
  static int ScreenRow(int row) { return row + 4; }
  static constexpr int ValueColumn = 33 + 25;
  std::string Value(int item, int length) { return Text(ScreenRow(ItemRows[item]), ValueColumn, length); }
  // Gives 0 when no item is highlighted and -1 when more than one is. A -1 counts as found, so
  // further highlighted items leave it at -1.
  static int HighlightedItem() {
    int found = 0;
    for (int item = 1; item <= 10; ++item)
      if (ScreenAttr(ScreenRow(ItemRows[item]), 27) == 0xA0) found = found ? -1 : item;
    return found;
  }
  // The keys join the end of the queue, so anything queued earlier through Backend.Keys or Type is
  // read first.
  int Open(const std::string& keys) {
    Backend.Keys(keys);
    return Run(InvoiceScreen);
  }
};

int SaverRuns = 0;
// Stands in for the screen saver: it counts its runs and waits for a key but leaves that key
// unread, which the saver test relies on.
void FakeSaver(const std::string&) {
  ++SaverRuns;
  WaitForKey(std::nullopt);
}

}  // namespace

TEST_F(InvoiceScreenTest, AnEmptyInvoiceShowsItsItemsAndZeroTotals) {
  EXPECT_EQ(Open(""), -1);
  EXPECT_EQ(Text(4, 25, 1), "│");
  EXPECT_EQ(Text(23, 25, 3), "└──");
  const char* labels[11] = {"",
                            " Sprzedawca:                 ",
                            " Nabywca:                    ",
                            " Data sprzedaży:             ",
                            " Miejscowość:                ",
                            " Data wystawienia:           ",
                            " Towar:                      ",
                            " Numer rachunku:             ",
                            " DRUKUJ RACHUNEK             ",
                            " DRUKUJ FAKTURĘ VAT          ",
                            " WYCZYŚĆ DANE                "};
  for (int item = 1; item <= 10; ++item) {
    EXPECT_EQ(Text(ScreenRow(ItemRows[item]), 27, 29), labels[item]) << item;
    // 0xA0 is the highlight and 0x0E the yellow of the other items. The first item is the one
    // highlighted on a fresh start.
    EXPECT_EQ(ScreenAttr(ScreenRow(ItemRows[item]), 27), item == 1 ? 0xA0 : 0x0E) << item;
  }
  EXPECT_EQ(Text(ScreenRow(3), 56, 19), "  24.12.2001 (Po)  ");
  EXPECT_EQ(Text(ScreenRow(5), 56, 17), "  24.12.2001 (Po)");
  EXPECT_EQ(ScreenAttr(ScreenRow(3), 58), 0x0A);
  EXPECT_EQ(Text(ScreenRow(6), 56, 12), "  0 pozycji ");
  EXPECT_EQ(Text(ScreenRow(8), 27, 8), " Razem: ");
  // The amounts are right-aligned so that they end in the same column, whatever the length of the
  // label.
  EXPECT_EQ(Text(ScreenRow(9), 27, 38), "   Wartość towaru bez podatku:    0.00");
  EXPECT_EQ(Text(ScreenRow(10), 27, 38), "   Kwota podatku                  0.00");
  EXPECT_EQ(Text(ScreenRow(11), 27, 38), "   Wartość z podatkiem:           0.00");
}

TEST_F(InvoiceScreenTest, ValuesTotalsAndTheNounOfTheCount) {
  InvoiceDocumentRecord& d = InvoiceDocument;
  d.Seller.Name = Utf8ToMazovia("Przedsiębiorstwo Handlowe");
  d.Buyer.Name = "Jan";
  d.Place = Utf8ToMazovia("Miasto z bardzo długą nazwą");
  d.Number = "7";
  d.LineCount = 2;
  d.Lines[1] = {"A", "", 2, 22, 12.20, 10.00};
  // Net is 2 * 10.00 + 5.00 = 25.00 and gross is 2 * 12.20 + 5.35 = 29.75, which leaves 4.75 of
  // tax.
  d.Lines[2] = {"B", "", 1, 7, 5.35, 5.00};
  EXPECT_EQ(Open(""), -1);
  // "Przedsiębiorstwo" has 16 letters, so its last one is cut off and a blank follows.
  EXPECT_EQ(Value(1, 16), "Przedsiębiorstw ");  // the first 15 characters
  EXPECT_EQ(Value(2, 4), "Jan ");
  // A place is shown whole: it wraps in the box, the next item written over the rest.
  EXPECT_EQ(Value(4, 19), "Miasto z bardzo dłu");
  // Nineteen characters fill the row from column 58 to 76 and the twentieth, "g", lands in column
  // 26 of the next row. The blank after it is the start of the next item's label, so that item has
  // to be drawn after the place.
  EXPECT_EQ(Text(ScreenRow(5), 26, 2), "g ");
  EXPECT_EQ(ScreenAttr(ScreenRow(4), ValueColumn), 0x0E);
  EXPECT_EQ(ScreenAttr(ScreenRow(13), ValueColumn), 0x0E);
  EXPECT_EQ(Value(6, 10), "2 pozycje ");
  EXPECT_EQ(Text(ScreenRow(9), 58, 7), "  25.00");
  EXPECT_EQ(Text(ScreenRow(10), 58, 7), "   4.75");
  EXPECT_EQ(Text(ScreenRow(11), 58, 7), "  29.75");
  // EXPECT_EQ compares doubles exactly, so the expected value is built by the same products and
  // sum instead of being written as 29.75.
  EXPECT_EQ(d.GrossTotal, 2 * 12.20 + 5.35);  // the totals are worked out on every drawing

  const struct {
    int Count;
    const char* Shown;
  } counts[] = {{1, "1 pozycja"}, {4, "4 pozycje"}, {5, "5 pozycji"}, {12, "12 pozycji"}, {15, "15 pozycji"}};
  for (const auto& c : counts) {
    // Changing the count alone is enough here, since the noun depends on LineCount and not on what
    // the lines hold.
    d.LineCount = static_cast<uint16_t>(c.Count);
    EXPECT_EQ(Open(""), -1);
    EXPECT_EQ(Value(6, static_cast<int>(std::string(c.Shown).size())), c.Shown);
  }
}

TEST_F(InvoiceScreenTest, ATotalThatRoundsToZeroShowsNoMinus) {
  InvoiceDocument.LineCount = 1;
  // Formatting -0.001 to two places would normally give "-0.00"; the sign has to be dropped once
  // the rounded amount is zero.
  InvoiceDocument.Lines[1] = {"A", "", 1, 0, -0.001, -0.001};
  EXPECT_EQ(Open(""), -1);
  for (int row : {9, 10, 11}) EXPECT_EQ(Text(ScreenRow(row), 58, 7), "   0.00") << row;
}

// An arrow key arrives as a zero byte followed by a scan code, and the codes for Up and Down equal
// the letters H and P. The screen treats those letters as the arrows themselves.
TEST_F(InvoiceScreenTest, TheCursorWrapsAndTheLettersActAsArrows) {
  const struct {
    uint8_t From;
    std::string Keys;
    int Cursor;
  } cases[] = {
      {1, K(KeyUp), 10},
      {10, K(KeyDown), 1},
      {1, K(KeyDown) + K(KeyDown), 3},
      {1, "P", 2},
      {1, "H", 10},
      {5, "xyz" + K(KeyUp), 4},  // other keys change nothing
  };
  for (const auto& c : cases) {
    Shell.MenuCursor[5] = c.From;
    EXPECT_EQ(Open(c.Keys), -1);
    // The run stopped with the screen still open, so the cursor must be stored as it moves and not
    // just on leaving.
    EXPECT_EQ(Shell.MenuCursor[5], c.Cursor) << c.Keys;
    EXPECT_EQ(HighlightedItem(), c.Cursor) << c.Keys;
  }
}

TEST_F(InvoiceScreenTest, TheWaysOutAndTheCursorKeptForTheNextVisit) {
  // Esc and Space close the menu and stay on menu 5. Right and Left, or the letters M and K, keep
  // it open and step to menu 6 or 4.
  const struct {
    std::string Keys;
    bool MenuOpen;
    int SelectedMenu;
  } cases[] = {
      {"\x1b", false, 5}, {" ", false, 5}, {K(KeyRight), true, 6}, {"M", true, 6}, {K(KeyLeft), true, 4}, {"K", true, 4},
  };
  for (const auto& c : cases) {
    Shell.SelectedMenu = 5;
    Shell.MenuOpen = true;
    Shell.MenuCursor[5] = 1;
    EXPECT_EQ(Open(K(KeyDown) + K(KeyDown) + c.Keys), -2);
    EXPECT_EQ(Shell.MenuOpen, c.MenuOpen);
    EXPECT_EQ(Shell.SelectedMenu, c.SelectedMenu);
    EXPECT_EQ(Text(ScreenRow(1), 27, 12), "            ");  // the work area is cleared
    EXPECT_EQ(Shell.MenuCursor[5], 3);
  }
  // A new visit without any movement must highlight the item where the last one ended.
  EXPECT_EQ(Open(""), -1);
  EXPECT_EQ(HighlightedItem(), 3);
}

TEST_F(InvoiceScreenTest, PlaceAndNumberAreTypedWhereTheyStand) {
  Shell.MenuCursor[5] = 4;
  // Enter opens the field. The Polish letters go through Type, while plain ASCII can be queued
  // directly as keys.
  Backend.Keys("\r");
  Type("łódź\r");
  EXPECT_EQ(Open(""), -1);
  EXPECT_EQ(InvoiceDocument.Place, Utf8ToMazovia("łódź"));  // only a to z get a capital
  EXPECT_EQ(Shell.MenuCursor[5], 5);
  Shell.MenuCursor[5] = 4;
  // Typing again replaces the earlier place instead of adding to it, and the first letter becomes
  // a capital.
  EXPECT_EQ(Open("\rradom\r"), -1);
  EXPECT_EQ(InvoiceDocument.Place, "Radom");
  Shell.MenuCursor[5] = 7;
  EXPECT_EQ(Open("\rfv 1/2001\r"), -1);
  // The number is stored exactly as typed: unlike the place, it gets no capital.
  EXPECT_EQ(InvoiceDocument.Number, "fv 1/2001");
  EXPECT_EQ(Value(7, 10), "fv 1/2001 ");
  EXPECT_EQ(Shell.MenuCursor[5], 8);
  EXPECT_EQ(Console.CursorStart, 1);  // the text cursor hidden again
}

TEST_F(InvoiceScreenTest, EachItemLeavesTheCursorOnTheNextOne) {
  Load(Party('#', "Firma"));
  const struct {
    uint8_t Item;
    std::string Keys;  // what the item's own screen gets after Enter
    int Cursor;
  } cases[] = {
      {1, "\x1b", 2},    // the seller form
      {2, "\x1b", 3},    // the buyer form
      {3, "\r", 4},      // the sale date
      {5, "\x1b", 6},    // the issue date
      {6, "\x1b", 7},    // the goods lines
      {10, "", 1},       // clearing
  };
  for (const auto& c : cases) {
    Shell.MenuCursor[5] = c.Item;
    // The Esc or Enter after the first key is used up by the item's own screen, so InvoiceScreen
    // is still waiting when the keys end and the result is -1.
    EXPECT_EQ(Open("\r" + c.Keys), -1) << int(c.Item);
    EXPECT_EQ(Shell.MenuCursor[5], c.Cursor) << int(c.Item);
    EXPECT_EQ(Text(ScreenRow(1), 27, 12), " Sprzedawca:") << int(c.Item);  // drawn again
    EXPECT_EQ(Text(24, 1, 10), "          ") << int(c.Item);              // no key help left
  }
  EXPECT_EQ(InvoiceDocument.Seller.Name, "Firma");  // ClearWithoutSeller is on by default
  EXPECT_EQ(InvoiceDocument.LineCount, 0);
}

TEST_F(InvoiceScreenTest, AFailedPrintLeavesTheCursorOnItsItem) {
  // The directory does not exist, so the printer file cannot be created and printing has to fail.
  setenv("VELTRAX_LPT1", (Dir + "/no/such/dir/lpt").c_str(), 1);
  for (uint8_t item : {8, 9}) {
    Shell.MenuCursor[5] = item;
    // The result of Open is not compared, because it depends on which of the two uses the Esc
    // finds.
    Open("\r\x1b");  // Esc: the error box's key, or the way out
    EXPECT_EQ(Shell.MenuCursor[5], item);
  }
}

TEST_F(InvoiceScreenTest, TheCursorGoesToClearingExactlyWhenThePrintoutArrived) {
  setenv("VELTRAX_LPT1", (Dir + "/lpt.out").c_str(), 1);
  Settings.Options[PrintToFile] = true;
  InvoiceDocument.Number = "1";
  for (uint8_t item : {8, 9}) {
    Shell.MenuCursor[5] = item;
    Open("\r\x1b\x1b");
    // The printer file decides what is expected: with output in it the cursor must be on item 10,
    // without any it must still be on the printing item.
    const bool printed = !File("lpt.out").empty();
    EXPECT_EQ(Shell.MenuCursor[5], printed ? 10 : item);
    if (printed) {
      // With PrintToFile set, the copy in WYDRUK must match what went to the printer byte for
      // byte.
      EXPECT_EQ(File("WYDRUK"), File("lpt.out"));
    }
    // Without this removal the output of item 8 would still be there and make item 9 look printed.
    std::remove((Dir + "/lpt.out").c_str());
  }
}

TEST_F(InvoiceScreenTest, AfterTheSaverTheScreenReturnsAndTheMenuOpensItAgain) {
  SetSaverHook(FakeSaver);
  Settings.Options[ScreenSaver] = true;
  // The counter is a global of this file, so it is set back before the run that is counted.
  SaverRuns = 0;
  Shell.MenuCursor[5] = 3;
  // The date editor ends with MenuOpen false, as every form of the bar does; the screen
  // is still open, so the saver's return must still bring it back.
  Backend.Keys("\r\r");
  // The pause comes after the date editor has closed, so the saver starts while InvoiceScreen
  // itself is waiting for a key.
  Backend.Pause(61000);
  Backend.Keys("x");
  // The screen does not redraw itself after the saver. It returns with MenuOpen true and
  // SelectedMenu still 5, which lets the menu open it again.
  EXPECT_EQ(Run(InvoiceScreen), -2);
  EXPECT_EQ(SaverRuns, 1);
  EXPECT_TRUE(Shell.MenuOpen);
  EXPECT_EQ(Shell.SelectedMenu, 5);
  EXPECT_TRUE(KeyPressed());  // the key that ended the saver is left for the screen
  EXPECT_EQ(ReadKey(), 'x');
}

TEST_F(InvoiceScreenTest, EachFormLeavesOnEscOrSpaceWithTheWorkAreaAndItsHelpRowsBlank) {
  const std::function<void()> forms[] = {SellerForm, BuyerForm, GoodsLinesEditor};
  for (const auto& form : forms)
    for (const char* key : {"\x1b", " "}) {
      // Each form sets MenuOpen to false as it leaves, so it must be raised again or the check
      // below would prove nothing on later rounds.
      Shell.MenuOpen = true;
      Backend.Keys(key);
      EXPECT_EQ(Run(form), -2);
      EXPECT_FALSE(Shell.MenuOpen);
      // The range goes down to row 25 so that key help left under the work area is caught too.
      for (int row = 4; row <= 25; ++row) EXPECT_EQ(Row(row), std::string(80, ' ')) << row;
    }
}
