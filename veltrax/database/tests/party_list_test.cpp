/*
 * Drives the lists of sellers, debtors and creditors with scripted keys and checks the frame, the
 * highlight and the record taken. Each picker reads the data file again, shows the names and on
 * Enter copies the chosen entry to its own destination in InvoiceDocument or TransferOrder. Since
 * that load can also put the file's first seller on an invoice without one, the tests set the
 * destination before each run whose result depends on it. Run answers -1 while a list is still
 * open and -2 once it has closed.
 */
#include <functional>

#include "veltrax/database/pickers.h"
#include "veltrax/database/tests/database_fixture.h"
#include "veltrax/kit/transfer_order.h"

namespace {

struct PartyListTest : DatabaseTest {
  void SetUp() override {
    DatabaseTest::SetUp();
    EnterTextMode();
  }
  // Numbers the name and the address alike, so a test can tell that both came from the same
  // record.
  void PutParties(char code, int n) {
    std::string bytes;
    for (int i = 1; i <= n; ++i) bytes += Party(code, "P" + std::to_string(i), "a" + std::to_string(i), "k", "n");
    PutData(bytes);
  }
  // The highlighted row of the list (screen row), 0 when none.
  static int HighlightedRow() {
    // Column 13 is the blank in front of a name, coloured along with it. Gives -1 if more than one
    // row is lit.
    int found = 0;
    for (int row = 6; row <= 23; ++row)
      if (ScreenAttr(row, 13) == 0xA0) found = found ? -1 : row;
    return found;
  }
};

}  // namespace

TEST_F(PartyListTest, TheArrowsWrapAndTheKeysJump) {
  struct Case {
    std::string Keys;
    const char* Taken;
  } cases[] = {
      {"\r", "P1"},
      {Keys({Up}) + "\r", "P3"},
      {Keys({Down, Down, Down}) + "\r", "P1"},
      {Keys({Down, Down}) + "\r", "P3"},
      {Keys({End}) + "\r", "P3"},
      {Keys({PgDn, Up}) + "\r", "P2"},
      {Keys({End, Home}) + "\r", "P1"},
      {Keys({End, PgUp}) + "\r", "P1"},
      {"HP\r", "P1"},      // letters with the arrows' codes
      {"PxP\r", "P3"},     // other keys are ignored
      {"O\r", "P3"},       // O is End, G Home, I PgUp, Q PgDn
      {"OG\r", "P1"},
      {"QI\r", "P1"},
      {"Q\r", "P3"},
  };
  PutParties('#', 3);
  for (const auto& c : cases) {
    InvoiceDocument.Seller = {};
    Backend.Keys(c.Keys);
    EXPECT_EQ(Run(PickSeller), -2) << c.Keys;
    EXPECT_EQ(InvoiceDocument.Seller.Name, c.Taken) << c.Keys;
  }
  // Left by the last case, which took P3.
  EXPECT_EQ(InvoiceDocument.Seller.Address, "a3");
  EXPECT_EQ(HighlightedRow(), 0);  // redrawn plain when taken
}

TEST_F(PartyListTest, EscAndSpaceLeaveTheDocumentAsItWas) {
  PutParties('#', 3);
  for (const std::string& keys : {Keys({Down}) + "\x1b", Keys({Down}) + " "}) {
    // The name also keeps the load inside the picker from filling in the file's first seller.
    InvoiceDocument.Seller = {"Mine", "x", "y", "z"};
    TransferOrder.Debtor = {"Debtor", "", "", ""};
    Backend.Keys(keys);
    EXPECT_EQ(Run(PickSeller), -2);
    Backend.Keys(keys);
    EXPECT_EQ(Run(PickDebtor), -2);
    EXPECT_EQ(InvoiceDocument.Seller.Name, "Mine");
    EXPECT_EQ(TransferOrder.Debtor.Name, "Debtor");
    EXPECT_EQ(HighlightedRow(), 0);
  }
}

TEST_F(PartyListTest, OneFrameRowPerEntryFromRowFive) {
  // Three entries take rows 6 to 8, so the bottom edge is on row 5 + 3 + 1 = 9.
  PutParties('#', 3);
  EXPECT_EQ(Run(PickSeller), -1);
  EXPECT_EQ(Text(5, 11, 1), "┌");
  EXPECT_EQ(Text(5, 79, 1), "┐");
  EXPECT_EQ(Text(9, 11, 1), "└");
  EXPECT_EQ(Text(9, 79, 1), "┘");
  EXPECT_EQ(ScreenAttr(5, 11), 0x0F);
  EXPECT_EQ(Text(6, 12, 6), "  P1  ");
  EXPECT_EQ(Text(8, 13, 4), " P3 ");
  EXPECT_EQ(ScreenAttr(6, 13), 0xA0);  // highlighted: black on light green
  // The highlight covers the name and one blank on each side: " P1 " is columns 13 to 16, and
  // column 17 is already plain.
  EXPECT_EQ(ScreenAttr(6, 16), 0xA0);
  EXPECT_EQ(ScreenAttr(6, 17) & 0xF0, 0x00);
  EXPECT_EQ(ScreenAttr(7, 13), 0x0A);  // the others light green on black
}

TEST_F(PartyListTest, TheListsTakeIntoTheirOwnDestinations) {
  PutData(Party('#', "Seller", "sa", "sk", "sn") + Party('$', "Creditor", "ca", "ck", "cn"));
  Backend.Keys("\r");
  // The debtor is chosen from the sellers' '#' records; only creditors come from '$'.
  EXPECT_EQ(Run(PickDebtor), -2);
  EXPECT_EQ(TransferOrder.Debtor.Name, "Seller");
  EXPECT_EQ(TransferOrder.Debtor.Nip, "sn");
  EXPECT_EQ(InvoiceDocument.Seller.Name, "Seller");  // the default seller of the load
  Backend.Keys("\r");
  EXPECT_EQ(Run(PickCreditor), -2);
  EXPECT_EQ(TransferOrder.Creditor.Name, "Creditor");
  EXPECT_EQ(TransferOrder.Creditor.BankAccount, "ck");
}

TEST_F(PartyListTest, TheListIsReadFromTheFileFirst) {
  PutParties('#', 2);
  // With a stale count of 0, End can reach P2 only if the picker has loaded the file first.
  Database.SellerCount = 0;
  Backend.Keys(Keys({End}) + "\r");
  EXPECT_EQ(Run(PickSeller), -2);
  EXPECT_EQ(Database.SellerCount, 2);
  EXPECT_EQ(InvoiceDocument.Seller.Name, "P2");

  // A file without sellers any more: nothing is shown and nothing taken.
  PutData(Party('@', "B"));
  InvoiceDocument.Seller = {};
  Backend.Keys("\r");
  EXPECT_EQ(Run(PickSeller), -2);
  EXPECT_EQ(InvoiceDocument.Seller.Name, "");
}

TEST_F(PartyListTest, All90CreditorsCanBeReachedInsideTheWorkArea) {
  // Rows 6 to 22 show 17 names at a time. After End the view starts at 90 - 17 + 1 = 74.
  PutParties('$', 90);
  EXPECT_EQ(Run(PickCreditor), -1);
  EXPECT_EQ(Text(23, 11, 1), "└");  // the frame ends on the work area's last row
  EXPECT_EQ(Text(22, 13, 5), " P17 ");
  EXPECT_EQ(HighlightedRow(), 6);

  Backend.Keys(Keys({End}));
  EXPECT_EQ(Run(PickCreditor), -1);
  EXPECT_EQ(Text(22, 13, 5), " P90 ");
  EXPECT_EQ(Text(6, 13, 5), " P74 ");
  EXPECT_EQ(HighlightedRow(), 22);

  Backend.Keys(Keys({End, Down}));  // wraps to the first, which scrolls back into view
  EXPECT_EQ(Run(PickCreditor), -1);
  EXPECT_EQ(Text(6, 13, 4), " P1 ");
  EXPECT_EQ(HighlightedRow(), 6);

  std::string keys;
  // Nineteen times Down goes from P1 to P20 and scrolls the view to P4 through P20. Up then moves
  // the highlight to P19 without scrolling, so P20 stays on row 22.
  for (int i = 1; i < 20; ++i) keys += Keys({Down});
  Backend.Keys(keys + Keys({Up}) + "\r");
  EXPECT_EQ(Run(PickCreditor), -2);
  EXPECT_EQ(TransferOrder.Creditor.Name, "P19");
  EXPECT_EQ(Text(22, 13, 5), " P20 ");  // the view follows the highlight

  // 17 creditors still fit without scrolling.
  PutParties('$', 17);
  // Up from the first entry wraps to the 17th, which is already in view on row 22.
  Backend.Keys(Keys({Up}));
  EXPECT_EQ(Run(PickCreditor), -1);
  EXPECT_EQ(Text(23, 11, 1), "└");
  EXPECT_EQ(HighlightedRow(), 22);
}

TEST_F(PartyListTest, ALongNameNeverWrapsOrScrollsTheList) {
  PutData(Party('#', "Short") + Party('#', std::string(100, 'L')));
  EXPECT_EQ(Run(PickSeller), -1);
  EXPECT_EQ(Text(5, 11, 1), "┌");  // nothing scrolled
  // The name is cut to 63 letters; with its blanks it fills columns 13 to 78 and stops short of
  // the frame in column 79.
  EXPECT_EQ(Text(7, 13, 66), " " + std::string(63, 'L') + "  ");
  EXPECT_EQ(Text(8, 11, 1), "└");
  EXPECT_EQ(Text(8, 12, 5), "─────");
}
