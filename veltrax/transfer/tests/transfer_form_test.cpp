// The transfer order's form under " Przelew ", headless: its items, its keys, the entry
// of the title and the amount, printing and clearing.
#include "veltrax/transfer/transfer_form.h"

#include "platform/keys.h"
#include "veltrax/kit/settings.h"
#include "veltrax/transfer/tests/transfer_fixture.h"

namespace {

struct TransferFormTest : TransferTest {
  // A reference to the slot TransferForm itself uses for its highlighted item, so a test can set
  // the start item here and read where the form left it.
  uint8_t& Cursor = Shell.MenuCursor[6];

  // Keys are queued before the form starts. The result is -1 when the form still waits for a key
  // after the last one, and -2 when it returned by itself.
  int Form(const std::string& keys = "") {
    if (!keys.empty()) Backend.Keys(keys);
    return Run(TransferForm);
  }
  // The form's row of an item on the screen.
  static int RowOf(int item) {
    // Items count from 1, so entry 0 only fills the place. The others are the frame's top row 4
    // plus the form's own row: item 6 sits on row 7 of the form, which is 11 here.
    const int rows[8] = {0, 5, 6, 7, 8, 9, 11, 13};
    return rows[item];
  }
  // Which item's label is highlighted; 0 when none, -1 for more than one.
  static int HighlightedItem() {
    int found = 0;
    // A second match turns the result to -1, and a third keeps it there because -1 counts as
    // found.
    for (int item = 1; item <= 7; ++item)
      if (ScreenAttr(RowOf(item), 32) == 0xA0) found = found ? -1 : item;
    return found;
  }
  // Column 58 is the first cell after the two blanks that lead each value. 19 cells from there end
  // at column 76, just before the frame's right edge at 77.
  std::string Value(int item, int length = 19) { return Text(RowOf(item), 58, length); }
};

}  // namespace

TEST_F(TransferFormTest, SevenItemsWithTheirValuesHangUnderTheBar) {
  // Stored in Mazovia, one byte a letter, so the form's cut at 15 bytes is a cut at 15 letters and
  // cannot split the "ę".
  TransferOrder.Debtor.Name = Utf8ToMazovia("Przedsiębiorstwo Handlowe");
  TransferOrder.Creditor.Name = "Wierzyciel";
  TransferOrder.Title = "Za fakture 7";
  TransferOrder.Amount = 1234.5;
  EXPECT_EQ(Form(), -1);
  // The open frame from row 4 to 14, columns 30 to 77.
  EXPECT_EQ(Text(4, 30, 1), "│");
  EXPECT_EQ(Text(4, 77, 1), "│");
  EXPECT_EQ(Text(4, 31, 46), std::string(46, ' '));
  EXPECT_EQ(Text(14, 30, 3), "└──");
  EXPECT_EQ(Text(14, 77, 1), "┘");
  EXPECT_EQ(ScreenAttr(14, 30), 0x0F);
  const struct {
    int Item;
    std::string Label, Value;
  } items[] = {
      {1, " Nazwa dłużnika:        ", "  Przedsiębiorstw"},  // the first 15 of the name
      {2, " Nazwa wierzyciela:     ", "  Wierzyciel"},
      {3, " Data wystawienia:      ", "  24.12.2001 (Po)"},
      {4, " Tytuł przelewu:        ", "  Za fakture 7"},
      {5, " Kwota:                 ", "  1234.50"},  // no blanks before the digits
      {6, " DRUKUJ PRZELEW BANKOWY ", ""},
      {7, " WYCZYŚĆ DANE           ", ""},
  };
  for (const auto& i : items) {
    EXPECT_EQ(Text(RowOf(i.Item), 32, 24), i.Label) << i.Item;
    // Counted in Mazovia bytes, which equal screen cells; the UTF-8 text would count "ę" twice.
    // The extra cell compared below shows that the value ends there.
    const int cells = static_cast<int>(Utf8ToMazovia(i.Value).size());
    EXPECT_EQ(Text(RowOf(i.Item), 56, cells + 1), i.Value + " ") << i.Item;
    EXPECT_EQ(ScreenAttr(RowOf(i.Item), 32), i.Item == 1 ? 0xA0 : 0x0E) << i.Item;
    // The print and clear items have no value, so there is no value colour to look at.
    if (!i.Value.empty()) {
      EXPECT_EQ(ScreenAttr(RowOf(i.Item), 58), 0x0A) << i.Item;
    }
  }
}

// The form asks for a width of 7, so 12.5 would come with two blanks in front; they must be gone.
// The blank after each expected text proves that nothing follows the second decimal.
TEST_F(TransferFormTest, TheAmountIsShownWithTwoDecimalsAndNoLeadingBlanks) {
  for (const auto& [amount, shown] : {std::pair{1234.5, "1234.50 "}, {12.5, "12.50 "}, {0.0, "0.00 "}}) {
    TransferOrder.Amount = amount;
    EXPECT_EQ(Form(), -1);
    EXPECT_EQ(Value(5, static_cast<int>(std::string(shown).size())), shown);
  }
}

TEST_F(TransferFormTest, ALongTitleStopsAtTheFrame) {
  TransferOrder.Title = std::string(60, 'T');
  EXPECT_EQ(Form(), -1);
  EXPECT_EQ(Value(4), std::string(19, 'T'));
  EXPECT_EQ(Text(8, 77, 1), "│");
  // The label on the next row is still whole, so the 41 letters that do not fit have not run on
  // into it.
  EXPECT_EQ(Text(9, 32, 8), " Kwota: ");
}

TEST_F(TransferFormTest, TheArrowsGoRoundAndTheCursorIsKeptBetweenVisits) {
  // The zero byte in the last case is built with an explicit length, because a plain literal would
  // end before it.
  const struct {
    int From;
    std::string Keys;
    int To;
  } cases[] = {
      {1, Key(KeyDown), 2},
      {7, Key(KeyDown), 1},
      {1, Key(KeyUp), 7},
      {4, Key(KeyUp) + Key(KeyUp), 2},
      {2, "P", 3},  // the letters with the arrows' codes
      {2, "H", 1},
      {3, "x" + std::string("\x00", 1), 3},  // other keys change nothing
  };
  for (const auto& c : cases) {
    // Set for each case, since the form leaves the cursor where the last case moved it.
    Cursor = static_cast<uint8_t>(c.From);
    EXPECT_EQ(Form(c.Keys), -1);
    EXPECT_EQ(Cursor, c.To) << c.From << " " << c.Keys;
    EXPECT_EQ(HighlightedItem(), c.To);
  }
}

TEST_F(TransferFormTest, EscSpaceAndTheSideArrowsLeaveAsEverySubmenuDoes) {
  const struct {
    std::string Key;
    bool MenuOpen;
    int Selected;
  } cases[] = {
      {"\x1b", false, 6}, {" ", false, 6}, {Key(KeyRight), true, 7}, {Key(KeyLeft), true, 5}, {"M", true, 7},
  };
  for (const auto& c : cases) {
    // Leaving changes the menu state, so each case starts again from the open menu 6. The right
    // arrow then gives 7 and the left one 5.
    Shell.SelectedMenu = 6;
    Shell.MenuOpen = true;
    Cursor = 3;
    EXPECT_EQ(Form(c.Key), -2);
    EXPECT_EQ(Shell.MenuOpen, c.MenuOpen);
    EXPECT_EQ(Shell.SelectedMenu, c.Selected);
    EXPECT_EQ(Text(7, 32, 20), std::string(20, ' '));  // the work area is cleared
    EXPECT_EQ(Cursor, 3);
  }
}

TEST_F(TransferFormTest, TheSaverEndsTheVisitWithoutChangingAnything) {
  // Static, so that the hook can count its runs without capturing anything.
  static int runs = 0;
  SetSaverHook([](const std::string&) {
    ++runs;
    WaitForKey(std::nullopt);
  });
  Settings.Options[ScreenSaver] = true;
  Cursor = 2;
  // The idle time is queued ahead of the key, so the saver starts first and Enter is what ends it.
  Backend.Pause(61000);
  Backend.Keys("\r");
  EXPECT_EQ(Run(TransferForm), -2);
  // The hook is taken off again so that it does not outlive this test.
  SetSaverHook(nullptr);
  EXPECT_EQ(runs, 1);
  // Unlike leaving with Esc, the menu stays open, so the form can be entered again.
  EXPECT_TRUE(Shell.MenuOpen);
  EXPECT_EQ(Cursor, 2);
  EXPECT_EQ(ReadKey(), '\r');  // the key that ended the saver is left for the form's next visit
}

TEST_F(TransferFormTest, TheTitleIsTypedOnItsRow) {
  Cursor = 4;
  TransferOrder.Title = "Stary tytul ktory jest dlugi";
  // There is no closing Enter, so the run stops inside the entry. The title and the cursor are set
  // only after the entry returns, which is why the next run opens item 4 again.
  EXPECT_EQ(Form("\rza"), -1);
  EXPECT_EQ(Value(4), "za" + std::string(17, ' '));  // blanked before typing
  EXPECT_EQ(ScreenAttr(8, 58), 0x0E);                // typed in yellow
  EXPECT_EQ(Form("\rFaktura 12\r"), -1);
  EXPECT_EQ(TransferOrder.Title, "Faktura 12");
  EXPECT_EQ(Cursor, 5);
  EXPECT_EQ(Value(4, 11), "Faktura 12 ");
}

TEST_F(TransferFormTest, AnAmountThatIsNotASumIsRefusedWithTheToneAndAskedAgain) {
  Cursor = 5;
  TransferOrder.Amount = 3;
  // The comma makes the line no number. The field asks again and the run stops there, so the
  // amount is still the 3 set above.
  EXPECT_EQ(Form("\r12,5\r"), -1);
  EXPECT_EQ(RecordedTones(), (std::vector<Tone>{{200, 100}}));
  EXPECT_EQ(Value(5), std::string(19, ' '));  // 23 blanks, the rest on the row below
  EXPECT_EQ(Text(10, 31, 5), "     ");
  EXPECT_EQ(ScreenAttr(9, 58), 0x0E);
  EXPECT_EQ(TransferOrder.Amount, 3);

  // The tone of the first refusal is still recorded and would make the count below four.
  RecordedTones().clear();
  Cursor = 5;
  // The first Enter opens the field. Then -4, the empty line and abc are refused in turn, and
  // 12.999 is accepted and rounded to 13.
  EXPECT_EQ(Form("\r-4\r\rabc\r12.999\r"), -1);
  EXPECT_EQ(RecordedTones().size(), 3u);  // a negative sum, an empty line, a word
  EXPECT_EQ(TransferOrder.Amount, 13);    // whole grosze once, when typed
  EXPECT_EQ(Cursor, 6);
  EXPECT_EQ(Value(5, 6), "13.00 ");
}

TEST_F(TransferFormTest, TheDateItemOpensTheDateEditorAndMovesOn) {
  Cursor = 3;
  // Enter opens the editor, the up arrow goes one day back from Monday the 24th, and the second
  // Enter closes it.
  EXPECT_EQ(Form("\r" + Key(KeyUp) + "\r"), -1);
  EXPECT_EQ(TransferOrder.TransferDate.Day, 23);
  EXPECT_EQ(TransferOrder.TransferDate.DayOfWeek, 0);
  EXPECT_EQ(Cursor, 4);
  // "(N)" is one letter shorter than "(Po)", so the blanks after it show that the old value's end
  // was wiped.
  EXPECT_EQ(Value(3, 17), "23.12.2001 (N)   ");
  EXPECT_EQ(Shell.TodayDate.Day, 24);  // today stays today
}

TEST_F(TransferFormTest, ThePartyItemsOpenTheirSubFormsAndMoveOn) {
  Cursor = 1;
  // The run stops inside the debtor's form, before the cursor moves on, so the next Enter opens
  // the same item again.
  EXPECT_EQ(Form("\r"), -1);
  EXPECT_EQ(Text(25, 1, 7), " Enter ");  // the debtor's form is up
  EXPECT_EQ(Text(14, 3, 27), " Z BAZY DANYCH SPRZEDAWCÓW ");
  EXPECT_EQ(Form("\r\x1b"), -1);
  EXPECT_EQ(Cursor, 2);
  EXPECT_EQ(Text(16, 3, 10), std::string(10, ' '));  // the sub-form was cleared away
  // One Enter opens the creditor's form and the next its name field; the third ends the typing and
  // Esc leaves. The name comes back with a capital first letter.
  EXPECT_EQ(Form("\r\rwierzyciel\r\x1b"), -1);
  EXPECT_EQ(TransferOrder.Creditor.Name, "Wierzyciel");
  EXPECT_EQ(Cursor, 3);
  EXPECT_EQ(Value(2, 12), "Wierzyciel  ");
}

TEST_F(TransferFormTest, ClearingEmptiesTheOrderAndGoesBackToTheFirstItem) {
  TransferOrder.Debtor = {"D", "a", "b", "n"};
  TransferOrder.Creditor = {"C", "a", "b", "n"};
  TransferOrder.Title = "T";
  TransferOrder.Amount = 5;
  // The fields go year, day, month, weekday: this is Saturday, 1 February 2003, which differs from
  // today in each of them.
  TransferOrder.TransferDate = {2003, 1, 2, 6};
  Cursor = 7;
  EXPECT_EQ(Form("\r"), -1);
  EXPECT_EQ(TransferOrder.Debtor.Name, "");
  EXPECT_EQ(TransferOrder.Debtor.Nip, "");
  EXPECT_EQ(TransferOrder.Creditor.Address, "");
  EXPECT_EQ(TransferOrder.Title, "");
  EXPECT_EQ(TransferOrder.Amount, 0);
  EXPECT_EQ(TransferOrder.TransferDate.Year, 2001);
  EXPECT_EQ(TransferOrder.TransferDate.Day, 24);
  EXPECT_EQ(TransferOrder.TransferDate.DayOfWeek, 1);
  EXPECT_EQ(Cursor, 1);
  EXPECT_EQ(Value(1, 3), "   ");
  EXPECT_EQ(Value(5, 5), "0.00 ");
}

TEST_F(TransferFormTest, PrintingGoesToWydrukFirstWhenAskedAndThenToTheLpt) {
  TransferOrder.Debtor = {"Debtor", "a", "b", "n"};
  TransferOrder.Amount = 7;
  Settings.Options[PrintToFile] = true;
  Cursor = 6;
  // The box appears while item 6 is still running, so the cursor has not moved and the Enter of
  // the next run prints once more.
  EXPECT_EQ(Form("\r"), -1);  // the confirmation box waits
  EXPECT_EQ(Text(11, 11, 48), "  Przelew bankowy został przesłany do drukarki. ");
  EXPECT_EQ(Form("\rx"), -1);  // printed again, the box's key pressed
  EXPECT_EQ(Cursor, 7);
  EXPECT_EQ(HighlightedItem(), 7);
  const std::string printed = ReadFileBytes(Lpt1);
  // D is the letter of the last copy, so finding it shows that the printout got that far.
  EXPECT_NE(printed.find("[D]"), std::string::npos);
  EXPECT_EQ(File("WYDRUK"), printed);

  // Without the option WYDRUK stays as it was.
  Settings.Options[PrintToFile] = false;
  // Known contents, so that even a printout of the same order would be noticed.
  PutFile("WYDRUK", "old");
  Cursor = 6;
  EXPECT_EQ(Form("\rx"), -1);
  EXPECT_EQ(File("WYDRUK"), "old");
  EXPECT_EQ(Cursor, 7);
}

TEST_F(TransferFormTest, APrinterThatIsNotReadyKeepsThePrintItem) {
  // This device opens but refuses each write as a full disk does. The fixture's TearDown removes
  // the variable.
  setenv("VELTRAX_LPT1", "/dev/full", 1);
  Settings.Options[PrintToFile] = true;
  Cursor = 6;
  EXPECT_EQ(Form("\r"), -1);
  EXPECT_EQ(Text(11, 11, 55), "  Bląd w druku. Sprawdż czy drukarka jest przygotowana.");
  EXPECT_EQ(Form("\rx"), -1);
  // Only the result for the printer moves the cursor, so a good copy in WYDRUK does not take it to
  // item 7.
  EXPECT_EQ(Cursor, 6);
  EXPECT_EQ(HighlightedItem(), 6);
  EXPECT_NE(File("WYDRUK").find("[D]"), std::string::npos);  // the file had its copy in full
}
