/*
 * Runs DatabaseMenu on scripted keys and reads the outcome from screen cells, colours and the
 * shared Shell and Database state. Where only the menu matters, Menu sets the four counts by hand;
 * the reload tests load a real data file first. Run answers -2 once the called code has returned
 * and -1 if it still waits for a key when the script is used up, so -1 is the normal end for a
 * test that inspects an open menu.
 */
#include "veltrax/database/database_menu.h"

#include "veltrax/database/load_data_file.h"
#include "veltrax/database/tests/database_fixture.h"

namespace {

// Line, Selected and Open are references into Shell, so writing them before a run sets the state
// the menu starts from, and reading them afterwards shows what it left.
struct DatabaseMenuTest : DatabaseTest {
  // The menu's line, the bar item and whether a menu is open: the program's own.
  uint8_t& Line = Shell.MenuCursor[3];
  uint8_t& Selected = Shell.SelectedMenu;
  bool& Open = Shell.MenuOpen;
  bool Result = false;

  void SetUp() override {
    DatabaseTest::SetUp();
    EnterTextMode();
    Selected = 3;
    Open = true;
  }
  // Result is cleared first: a menu left waiting for a key never assigns it, and a true from an
  // earlier run must not linger.
  int Menu(int32_t s, int32_t b, int32_t g, int32_t c) {
    Result = false;
    Database.SellerCount = s;
    Database.BuyerCount = b;
    Database.GoodsCount = g;
    Database.CreditorCount = c;
    return Run([&] { Result = DatabaseMenu(); });
  }
  // What the main menu does: the menu, and after a run of SELEKCJA the reload and the menu again.
  int MenuAsTheMainLoopRunsIt() {
    // A true from DatabaseMenu means the data file may have changed, so the counts are loaded
    // again before the menu reopens; false ends the loop.
    return Run([&] {
      while (DatabaseMenu())
        LoadDataFile(Database.DataFileName, false, true);
    });
  }
  static int HighlightedLine() {
    const int rows[] = {0, 5, 6, 7, 8, 10};
    int found = 0;
    for (int i = 1; i <= 5; ++i)
      if (ScreenAttr(rows[i], 24) == 0xA0) found = found ? -1 : i;
    return found;
  }
};

}  // namespace

TEST_F(DatabaseMenuTest, ShowsTheFourCountsAndTheirSum) {
  EXPECT_EQ(Menu(3, 120, 7, 0), -1);
  EXPECT_EQ(Text(4, 22, 1), "│");  // hanging from the bar: no top edge
  EXPECT_EQ(Text(4, 49, 1), "│");
  EXPECT_EQ(Text(11, 22, 28), "└──────────────────────────┘");
  EXPECT_EQ(Text(5, 24, 18), " Sprzedawcy     3 ");
  EXPECT_EQ(Text(6, 24, 20), " Nabywcy        120 ");
  EXPECT_EQ(Text(7, 24, 18), " Towary         7 ");
  EXPECT_EQ(Text(8, 24, 18), " Wierzyciele    0 ");
  EXPECT_EQ(Text(9, 23, 26), std::string(26, ' '));
  EXPECT_EQ(Text(10, 24, 20), " Selekcja       130 ");
  EXPECT_EQ(ScreenAttr(5, 24), 0xA0);  // highlighted label
  EXPECT_EQ(ScreenAttr(5, 37), 0x0E);  // numbers yellow
  EXPECT_EQ(ScreenAttr(6, 24), 0x0A);  // other labels light green
  EXPECT_EQ(ScreenAttr(10, 24), 0x0E);  // but " Selekcja    " yellow
}

TEST_F(DatabaseMenuTest, TheLineWrapsAndIsKeptForTheNextOpening) {
  struct Case {
    uint8_t Start;
    std::string Keys;
    int Expected;
  } cases[] = {
      {1, Keys({Up}), 5}, {5, Keys({Down}), 1}, {1, Keys({Down, Down}), 3}, {3, "HH", 1},
      {1, "P\r", 2},  // Enter on a counting line does nothing
      {4, "x" + Keys({Home}), 4},
  };
  for (const Case& c : cases) {
    Line = c.Start;
    Backend.Keys(c.Keys);
    EXPECT_EQ(Menu(1, 1, 1, 1), -1);
    EXPECT_EQ(Line, c.Expected);
    EXPECT_EQ(HighlightedLine(), c.Expected);
  }
}

TEST_F(DatabaseMenuTest, EscAndTheArrowsLeaveUnderTheSubmenuContract) {
  // K and M likewise match Left (75) and Right (77). The bar wraps over seven items: Right from 7
  // gives 1, Left from 1 gives 7.
  struct Case {
    std::string Keys;
    uint8_t From, To;
    bool OpenAfter;
  } cases[] = {
      {"\x1b", 3, 3, false}, {" ", 3, 3, false}, {Keys({Right}), 3, 4, true}, {Keys({Left}), 3, 2, true},
      {Keys({Right}), 7, 1, true}, {Keys({Left}), 1, 7, true}, {"M", 3, 4, true}, {"K", 3, 2, true},
  };
  for (const Case& c : cases) {
    Selected = c.From;
    // Starts as the opposite of the expected value, so the check passes only if the menu itself
    // sets the flag.
    Open = !c.OpenAfter;
    Backend.Keys(c.Keys);
    EXPECT_EQ(Menu(1, 2, 3, 4), -2);
    EXPECT_FALSE(Result);
    EXPECT_EQ(Selected, c.To);
    EXPECT_EQ(Open, c.OpenAfter);
    EXPECT_EQ(Text(5, 24, 11), std::string(11, ' '));  // the work area cleared
  }
}

TEST_F(DatabaseMenuTest, EnterOnSelekcjaWithNoRecordsDoesNothing) {
  PutScript("selekcja", "#!/bin/sh\ntouch ran.txt\n");
  Line = 5;
  Backend.Keys("\r");
  EXPECT_EQ(Menu(0, 0, 0, 0), -1);
  EXPECT_EQ(Backend.ChildRuns, 0);
  EXPECT_EQ(Text(10, 24, 18), " Selekcja       0 ");
  EXPECT_EQ(Text(14, 4, 10), std::string(10, ' '));
}

TEST_F(DatabaseMenuTest, SelekcjaThatCannotBeStartedSoundsAndSaysSo) {
  PutUnstartable("selekcja");
  Line = 5;
  Backend.Keys("\r");
  EXPECT_EQ(Menu(1, 2, 0, 0), -1);  // waiting for the key under the two lines
  EXPECT_EQ(RecordedTones(), (std::vector<Tone>{{100, 200}}));
  EXPECT_EQ(Text(13, 3, 1), "┌");
  EXPECT_EQ(Text(21, 76, 1), "┘");
  EXPECT_EQ(Text(15, 4, 48), "  Nie mogę otworzyć programu do selekcji danych.");
  EXPECT_EQ(Text(16, 4, 20), "  Naciśnij ENTER ...");
  EXPECT_EQ(ScreenAttr(15, 6), 0x0E);
  EXPECT_EQ(Console.CursorStart, 1);  // hidden
  EXPECT_EQ(Console.CursorEnd, 0);

  // After the key: the menu again, the counts as they were.
  RecordedTones().clear();
  ClearKeyBuffer();
  // The first Enter tries SELEKCJA again and the second answers its message; the menu then waits
  // for more, hence -1 and a single tone.
  Backend.Keys("\r\r");
  EXPECT_EQ(Menu(1, 2, 0, 0), -1);
  EXPECT_EQ(RecordedTones().size(), 1u);
  EXPECT_FALSE(Result);
  EXPECT_EQ(Text(13, 3, 1), " ");
  EXPECT_EQ(Text(15, 4, 10), std::string(10, ' '));
  EXPECT_EQ(Text(10, 24, 18), " Selekcja       3 ");
  EXPECT_EQ(HighlightedLine(), 5);
}

TEST_F(DatabaseMenuTest, AfterARunTheFileIsReadAgainAndTheMenuShowsTheNewCounts) {
  // Stands in for SELEKCJA: notes its arguments and deletes two of the three buyers.
  PutScript("selekcja", "#!/bin/sh\nprintf '%s|' \"$@\" > args.txt\nprintf '#\\r\\nS\\r\\na\\r\\nb\\r\\nn\\r\\n"
                        "@\\r\\nB3\\r\\na\\r\\nb\\r\\nn\\r\\n' > \"$1\"\n");
  // Four records go in and the script leaves S and B3, so the sum drops from 4 to 2.
  PutData(Party('#', "S") + Party('@', "B1") + Party('@', "B2") + Party('@', "B3"));
  Run([] { LoadDataFile(DataName, false, true); });
  ASSERT_EQ(Database.BuyerCount, 3);
  Line = 5;
  Backend.Keys("\r");
  EXPECT_EQ(MenuAsTheMainLoopRunsIt(), -1);
  EXPECT_EQ(File("args.txt"), "DANE.DAT|/w|");
  EXPECT_EQ(Backend.ChildRuns, 1);  // on the shared screen
  EXPECT_EQ(Database.BuyerCount, 1);
  EXPECT_EQ(Text(6, 24, 18), " Nabywcy        1 ");
  EXPECT_EQ(Text(10, 24, 18), " Selekcja       2 ");
  EXPECT_EQ(HighlightedLine(), 5);
  EXPECT_EQ(Text(13, 3, 1), " ");  // its frame cleared away
  EXPECT_TRUE(Open);
}

TEST_F(DatabaseMenuTest, CountsBeyondSixteenBitsAreShownAsTheyAre) {
  std::string bytes = Party('#', "S");
  // In sixteen bits 109998 would show as 109998 - 65536 = 44462.
  for (int i = 1; i <= 109998; ++i) bytes += "@\r\nB\r\na\r\nb\r\nn\r\n";
  PutData(bytes);
  Run([] { LoadDataFile(DataName, false, true); });
  EXPECT_EQ(Database.BuyerCount, 109998);
  EXPECT_EQ(Run([] { DatabaseMenu(); }), -1);
  EXPECT_EQ(Text(6, 24, 23), " Nabywcy        109998 ");
  EXPECT_EQ(Text(10, 24, 23), " Selekcja       109999 ");
}
