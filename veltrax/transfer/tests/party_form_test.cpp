// The debtor's and the creditor's sub-forms, headless.
#include "veltrax/transfer/party_form.h"

#include "platform/keys.h"
#include "veltrax/database/load_data_file.h"
#include "veltrax/kit/settings.h"
#include "veltrax/transfer/tests/transfer_fixture.h"

namespace {

struct PartyFormTest : TransferTest {
  // Screen rows of the items inside the frame from row 13.
  static int RowOf(int item) {
    const int rows[7] = {0, 14, 16, 17, 18, 19, 21};
    return rows[item];
  }
  static int HighlightedItem() {
    int found = 0;
    for (int item = 1; item <= 6; ++item)
      if (ScreenAttr(RowOf(item), 3) == 0xA0) found = found ? -1 : item;
    return found;
  }
  void Load(const std::string& bytes) {
    PutData(bytes);
    Run([] { LoadDataFile(DataName, false, true); });
    EnterTextMode();
  }
  int Debtor(const std::string& keys = "") {
    if (!keys.empty()) Backend.Keys(keys);
    return Run(EditDebtor);
  }
  int Creditor(const std::string& keys = "") {
    if (!keys.empty()) Backend.Keys(keys);
    return Run(EditCreditor);
  }
  static bool PickerShown() { return ScreenText(5, 11, 1) == "\xDA"; }
};

}  // namespace

TEST_F(PartyFormTest, TheDebtorsFormWithoutSellers) {
  Database.DataFileName.clear();
  TransferOrder.Debtor = {"Jan Kowalski", "Zielona 3", "PKO 12 34", "123-456"};
  EXPECT_EQ(Debtor(), -1);
  // The help after a line break: row 25, keys yellow, meanings light green.
  EXPECT_EQ(Text(24, 1, 79), std::string(79, ' '));
  EXPECT_EQ(Text(25, 1, 63), " Enter - edycja pozycji, Esc - powrót do menu, Insert - z bazy ");
  EXPECT_EQ(ScreenAttr(25, 2), 0x0E);
  EXPECT_EQ(ScreenAttr(25, 8), 0x0A);
  EXPECT_EQ(ScreenAttr(25, 26), 0x0E);
  // The frame from row 13 to 20.
  EXPECT_EQ(Text(13, 1, 2), "┌─");
  EXPECT_EQ(Text(13, 79, 1), "┐");
  EXPECT_EQ(Text(20, 1, 1), "└");
  EXPECT_EQ(Text(20, 79, 1), "┘");
  EXPECT_EQ(Text(RowOf(1), 3, 27), " Z BAZY DANYCH SPRZEDAWCÓW ");
  EXPECT_EQ(ScreenAttr(RowOf(1), 3), 0x0A);  // no sellers: dimmed
  EXPECT_EQ(Text(RowOf(2), 3, 24), " Nazwa:     Jan Kowalski");
  EXPECT_EQ(ScreenAttr(RowOf(2), 3), 0xA0);  // the highlight starts on the name
  EXPECT_EQ(ScreenAttr(RowOf(2), 15), 0x0A);
  EXPECT_EQ(Text(RowOf(3), 3, 21), " Adres:     Zielona 3");
  EXPECT_EQ(ScreenAttr(RowOf(3), 3), 0x0E);
  EXPECT_EQ(Text(RowOf(4), 3, 21), " R.bank:    PKO 12 34");
  EXPECT_EQ(Text(RowOf(5), 3, 19), " NIP:       123-456");
  EXPECT_EQ(Text(21, 3, 28), std::string(28, ' '));  // no sixth item
}

TEST_F(PartyFormTest, TheCreditorsFormOffersToStoreTheCreditor) {
  Load(Party('$', "Stary"));
  EXPECT_EQ(Creditor(), -1);
  EXPECT_EQ(Text(25, 1, 78), " Enter - edycja pozycji, Esc - powrót do menu, Insert - z bazy, Home - do bazy");
  EXPECT_EQ(ScreenAttr(25, 65), 0x0E);  // Home
  EXPECT_EQ(Text(22, 1, 1), "└");
  EXPECT_EQ(Text(RowOf(1), 3, 27), " Z BAZY DANYCH WIERZYCIELI ");
  EXPECT_EQ(ScreenAttr(RowOf(1), 3), 0x0E);  // a creditor to pick
  EXPECT_EQ(Text(RowOf(6), 3, 28), " DOPISZ WIERZYCIELA DO BAZY ");
  EXPECT_EQ(ScreenAttr(RowOf(6), 3), 0x0A);  // no name yet: dimmed

  TransferOrder.Creditor.Name = "Nowy";
  EXPECT_EQ(Creditor(), -1);
  EXPECT_EQ(ScreenAttr(RowOf(6), 3), 0x0E);
  Database.DataFileName.clear();
  EXPECT_EQ(Creditor(), -1);
  EXPECT_EQ(ScreenAttr(RowOf(6), 3), 0x0A);  // no data file
  EXPECT_EQ(Creditor(Key(KeyUp) + Key(KeyUp)), -1);
  EXPECT_EQ(ScreenAttr(RowOf(6), 3), 0xA0);  // under the cursor it shows as any other
}

TEST_F(PartyFormTest, TheArrowsGoRoundTheItemsOfEachForm) {
  const struct {
    bool Creditor;
    std::string Keys;
    int Item;
  } cases[] = {
      {false, Key(KeyDown), 3},
      {false, Key(KeyDown) + Key(KeyDown) + Key(KeyDown) + Key(KeyDown), 1},  // 5 to 1
      {false, Key(KeyUp) + Key(KeyUp), 5},                                    // 1 to 5
      {true, Key(KeyUp) + Key(KeyUp), 6},
      {true, Key(KeyUp) + Key(KeyUp) + Key(KeyDown), 1},
      {true, "PPPP", 6},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.Creditor ? Creditor(c.Keys) : Debtor(c.Keys), -1);
    EXPECT_EQ(HighlightedItem(), c.Item) << c.Creditor << " " << c.Keys.size();
  }
}

TEST_F(PartyFormTest, TypedFieldsFollowOneAnother) {
  Database.DataFileName.clear();
  EXPECT_EQ(Debtor("\rkowalski"), -1);
  EXPECT_EQ(Text(RowOf(2), 15, 9), "kowalski ");
  EXPECT_EQ(ScreenAttr(RowOf(2), 15), 0x0E);  // typed in yellow where the value was
  EXPECT_EQ(Debtor("\rkowalski\r\rul. Polna 1\r\rBank 12 3\r\r526\r"), -1);
  EXPECT_EQ(TransferOrder.Debtor.Name, "Kowalski");  // the first letter a capital
  EXPECT_EQ(TransferOrder.Debtor.Address, "ul. Polna 1");
  EXPECT_EQ(TransferOrder.Debtor.BankAccount, "Bank 12 3");
  EXPECT_EQ(TransferOrder.Debtor.Nip, "526");
  EXPECT_EQ(HighlightedItem(), 5);  // the NIP stays
  EXPECT_EQ(Text(RowOf(5), 3, 17), " NIP:       526  ");

  // An empty name with no sellers to pick from moves on like any other.
  EXPECT_EQ(Debtor("\r\r"), -1);
  EXPECT_EQ(TransferOrder.Debtor.Name, "");
  EXPECT_EQ(HighlightedItem(), 3);
}

TEST_F(PartyFormTest, TheSellersListOpensFromTheFormWhenThereAreSellers) {
  Database.DataFileName.clear();
  EXPECT_EQ(Debtor(Key(KeyIns) + Key(KeyUp) + "\r"), -1);
  EXPECT_FALSE(PickerShown());  // no sellers: Insert and Enter on item 1 do nothing
  EXPECT_EQ(HighlightedItem(), 1);

  Database.DataFileName = DataName;
  Load(Party('#', "Alfa", "a1", "PKO 1", "n1") + Party('#', "Beta", "b1", "ING 2", "n2"));
  const struct {
    std::string Keys;
    const char* Taken;
  } cases[] = {
      {Key(KeyIns) + Key(KeyDown) + "\r", "Beta"},
      {Key(KeyUp) + "\r\r", "Alfa"},           // Enter on item 1
      {"\r\r" + Key(KeyDown) + "\r", "Beta"},  // an empty name opens the list at once
  };
  for (const auto& c : cases) {
    TransferOrder.Debtor = {};
    EXPECT_EQ(Debtor(c.Keys), -1);
    EXPECT_EQ(TransferOrder.Debtor.Name, c.Taken) << c.Keys;
    EXPECT_EQ(TransferOrder.Debtor.Nip, std::string(c.Taken) == "Alfa" ? "n1" : "n2");
    EXPECT_EQ(Text(RowOf(2), 15, 4), c.Taken);
  }
}

TEST_F(PartyFormTest, ItemSixAndHomeStoreTheCreditorWhileTheyMay) {
  Load(Party('$', "Stary", "a", "b", "n"));
  TransferOrder.Creditor = {"Nowy", "", "Bank 1", ""};
  EXPECT_EQ(Creditor(Key(KeyUp) + Key(KeyUp) + "\r" + "x"), -1);  // item 6; a key for the box
  const std::string stored = Party('$', "Stary", "a", "b", "n") + Party('$', "Nowy", "-", "Bank 1", "-");
  EXPECT_EQ(Data(), stored);
  EXPECT_EQ(Database.CreditorCount, 2);

  TransferOrder.Creditor = {"Trzeci", "c", "d", "e"};
  EXPECT_EQ(Creditor(Key(KeyHome) + "x"), -1);  // Home does what item 6 does
  EXPECT_EQ(Data(), stored + Party('$', "Trzeci", "c", "d", "e"));

  // On the debtor's form Home does nothing.
  TransferOrder.Debtor = {"Dluznik", "c", "d", "e"};
  EXPECT_EQ(Debtor(Key(KeyHome)), -1);
  EXPECT_EQ(Data(), stored + Party('$', "Trzeci", "c", "d", "e"));
}

TEST_F(PartyFormTest, NinetyCreditorsOrNoNameOrNoFileStoreNothing) {
  std::string ninety;
  for (int i = 1; i <= 90; ++i) ninety += Party('$', "W" + std::to_string(i));
  Load(ninety);
  ASSERT_EQ(Database.CreditorCount, 90);
  TransferOrder.Creditor = {"Nowy", "a", "b", "c"};
  EXPECT_EQ(Creditor(Key(KeyUp) + Key(KeyUp)), -1);
  EXPECT_EQ(Creditor(), -1);
  EXPECT_EQ(ScreenAttr(RowOf(6), 3), 0x0A);  // dimmed
  EXPECT_EQ(Creditor(Key(KeyUp) + Key(KeyUp) + "\r" + Key(KeyHome)), -1);
  EXPECT_EQ(Data(), ninety);

  Load(Party('$', "Stary"));
  TransferOrder.Creditor = {"", "a", "b", "c"};
  EXPECT_EQ(Creditor(Key(KeyUp) + Key(KeyUp) + "\r" + Key(KeyHome)), -1);
  TransferOrder.Creditor.Name = "Nowy";
  Database.DataFileName.clear();
  EXPECT_EQ(Creditor(Key(KeyUp) + Key(KeyUp) + "\r" + Key(KeyHome)), -1);
  EXPECT_EQ(Data(), Party('$', "Stary"));
}

TEST_F(PartyFormTest, EscAndSpaceClearTheFormAndScrollTheHelpAway) {
  for (const char* key : {"\x1b", " "}) {
    Shell.MenuOpen = true;
    EXPECT_EQ(Creditor(key), -2);
    EXPECT_FALSE(Shell.MenuOpen);
    EXPECT_EQ(Text(24, 1, 79), std::string(79, ' '));
    EXPECT_EQ(Text(25, 1, 79), std::string(79, ' '));
    EXPECT_EQ(Text(16, 3, 10), std::string(10, ' '));
    EXPECT_EQ(ScreenAttr(16, 3), 0x0A);
  }
}

TEST_F(PartyFormTest, LongValuesStayOnTheirRows) {
  Database.DataFileName.clear();
  TransferOrder.Debtor = {std::string(100, 'N'), "", "", std::string(100, '9')};
  EXPECT_EQ(Debtor(), -1);
  EXPECT_EQ(Text(RowOf(2), 15, 65), std::string(64, 'N') + "│");
  EXPECT_EQ(Text(RowOf(3), 3, 10), " Adres:   ");
  EXPECT_EQ(Text(RowOf(3), 13, 10), std::string(10, ' '));
  // The NIP on the frame's last row is cut before its last cell, so nothing scrolls.
  EXPECT_EQ(Text(RowOf(5), 15, 65), std::string(63, '9') + " │");
  EXPECT_EQ(Text(RowOf(1), 3, 27), " Z BAZY DANYCH SPRZEDAWCÓW ");
}
