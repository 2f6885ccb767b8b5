/*
 * Runs the options screen, bar item 4, on queued keys and compares the screen with the settings in
 * memory and with VELTRAX.CFG. Enter on an option or on the rates changes Settings only; the file
 * is written from the save line. The current line lives in Shell.MenuCursor[4], outside the screen
 * function, so it survives closing and reopening. As in the other submenus, Selected and Open
 * carry the result of leaving to the caller.
 */
#include "veltrax/shell/options_screen.h"

#include "veltrax/shell/tests/submenu_fixture.h"

namespace {

struct OptionsScreenTest : SubmenuTest {
  // A reference, not a copy: a test sets the starting line through it before Run and reads
  // afterwards where the screen left it.
  uint8_t& Line = Shell.MenuCursor[4];

  void SetUp() override {
    SubmenuTest::SetUp();
    OpenItem(4);
  }
  // The highlighted line of the screen: 1-12 the options, 13 the rates, 14 the save line.
  static int Highlighted() {
    int found = 0;
    for (int line = 1; line <= 14; ++line) {
      // Options 1 to 12 are on rows 5 to 16; blank rows set off the other two lines, so 13 is on
      // row 18 and 14 on row 20.
      const int row = line <= 12 ? 4 + line : line == 13 ? 18 : 20;
      if (ScreenAttr(row, 25) == 0xA0) found = found ? -1 : line;
    }
    return found;
  }
};

}  // namespace

TEST_F(OptionsScreenTest, TwelveCheckBoxesTheRatesAndTheSaveLine) {
  EXPECT_EQ(Run(OptionsScreen), -1);
  EXPECT_EQ(Text(4, 18, 1), "│");  // hanging from the bar
  std::string bottom = "└";
  for (int i = 0; i < 58; ++i) bottom += "─";
  EXPECT_EQ(Text(21, 18, 60), bottom + "┘");
  const struct {
    bool On;
    std::string Label;
  } rows[] = {
      {true, " Możliwa strona tytułowa w trybie graficznym"},
      {true, " Możliwy wygaszacz ekranu w trybie graficznym"},
      {false, " Drukuj także do pliku WYDRUK"},
      {false, " Automatyczne czytanie danych z pliku VELTRAX.DAT"},
      {true, " Czyść dane bez sprzedawcy"},
      {true, " Program żąda ceny towaru brutto (z VAT)"},
      {true, " Zaokrąglenie ceny brutto do ceny netto"},
      {true, " Wydruk rachunku z podziękowaniami za zakupy"},
      {true, " Wydruk rachunku z ostrzeżeniem o odsetkach"},
      {true, " Zachowaj ustawienia przy wyjściu"},
      {false, " Sortowanie danych tylko przy pierwszym odczycie"},
      {false, " Sortowanie metodą QuickSort (tylko pod Win32)"},
  };
  // Padding is done in Mazovia, where a character is one byte, so size() counts cells; in UTF-8
  // the Polish letters would make the padding too short.
  for (int i = 0; i < 12; ++i) {
    // The label padded with blanks to 50 characters, then the box's blank interior.
    const std::string label = MazoviaToUtf8(Utf8ToMazovia(rows[i].Label) +
                                            std::string(50 - Utf8ToMazovia(rows[i].Label).size(), ' '));
    // Three cells of check box, a blank, 50 of label and two blanks make the 56 compared, from
    // column 21 to the last one inside the frame.
    EXPECT_EQ(Text(5 + i, 21, 56), std::string(rows[i].On ? "[x]" : "[ ]") + " " + label + "  ") << i;
  }
  EXPECT_EQ(Text(17, 19, 58), std::string(58, ' '));
  EXPECT_EQ(Text(18, 25, 36), " Stawki podatku VAT:  0%  7%  22%   ");
  EXPECT_EQ(Text(20, 25, 36), " Zachowaj ustawienia w VELTRAX.CFG  ");
  EXPECT_EQ(ScreenAttr(5, 21), 0x0E);   // the check box yellow
  EXPECT_EQ(ScreenAttr(5, 25), 0xA0);   // the current line
  EXPECT_EQ(ScreenAttr(5, 74), 0xA0);   // padded to 50
  EXPECT_EQ(ScreenAttr(6, 25), 0x0A);   // the other labels
  EXPECT_EQ(ScreenAttr(18, 25), 0x0E);  // the rates' label yellow
  // The label and the blanks after it take 22 cells, so the first rate starts at 25 + 22 = 47.
  EXPECT_EQ(ScreenAttr(18, 47), 0x0A);  // the rates light green
  EXPECT_EQ(ScreenAttr(20, 25), 0x0A);
}

TEST_F(OptionsScreenTest, TheArrowsWrapAndTheLineIsKeptForTheNextOpening) {
  const struct {
    uint8_t Start;
    std::string Keys;
    int Expected;
  } cases[] = {
      {1, Ext(Up), 14}, {14, Ext(Down), 1}, {12, Ext(Down), 13}, {1, Ext(Down) + Ext(Down), 3},
      {5, "HH", 3},     {3, "P", 4},        {7, "x" + Ext(71), 7},
  };
  for (const auto& c : cases) {
    OpenItem(4);
    Line = c.Start;
    Backend.Keys(c.Keys);
    EXPECT_EQ(Run(OptionsScreen), -1) << c.Keys;
    EXPECT_EQ(Line, c.Expected) << c.Keys;
    EXPECT_EQ(Highlighted(), c.Expected) << c.Keys;
  }
  // Opened again: on the line used last.
  Backend.Keys("\x1b");
  // The last case left Line at 7. Neither Esc nor the next OpenItem may reset it.
  EXPECT_EQ(Run(OptionsScreen), -2);
  OpenItem(4);
  EXPECT_EQ(Run(OptionsScreen), -1);
  EXPECT_EQ(Highlighted(), 7);
}

TEST_F(OptionsScreenTest, EnterSwitchesAnOptionAtOnceInMemoryOnly) {
  PutFile("VELTRAX.CFG", DefaultConfig);
  Line = 3;
  Backend.Keys("\r");
  EXPECT_EQ(Run(OptionsScreen), -1);
  EXPECT_TRUE(Settings.Options[PrintToFile]);
  EXPECT_EQ(Text(7, 21, 3), "[x]");
  EXPECT_EQ(Highlighted(), 3);
  // The screen is entered again with Line still 3, so the same key switches the same option back.
  Backend.Keys("\r");
  EXPECT_EQ(Run(OptionsScreen), -1);
  EXPECT_FALSE(Settings.Options[PrintToFile]);
  EXPECT_EQ(Text(7, 21, 3), "[ ]");
  // A save would show even though the option is back at its old value, because it would add the
  // printer's name as a last line.
  EXPECT_EQ(File("VELTRAX.CFG"), DefaultConfig);
}

TEST_F(OptionsScreenTest, TheSaveLineWritesTheWholeFileWithoutAWord) {
  PutFile("VELTRAX.CFG", DefaultConfig);
  Settings.PrinterName = "EPSON LX-300";
  Settings.VatRates[3] = 23;
  Line = 4;
  // Enter switches option 4 on, which is the fourth digit of the saved file. Four Ups go 3, 2, 1
  // and round to 14, where the second Enter saves.
  Backend.Keys("\r" + Ext(Up) + Ext(Up) + Ext(Up) + Ext(Up) + "\r");
  EXPECT_EQ(Run(OptionsScreen), -1);
  EXPECT_EQ(Line, 14);
  EXPECT_EQ(File("VELTRAX.CFG"), "110111111100\r\n0\r\n7\r\n23\r\nEPSON LX-300\r\n");
  EXPECT_EQ(Highlighted(), 14);
  EXPECT_EQ(Text(22, 19, 58), std::string(58, ' ')) << "no message";
}

TEST_F(OptionsScreenTest, EscSpaceAndTheArrowsLeaveUnderTheSubmenuContract) {
  // From varies because the neighbour is worked out from Selected, not from a fixed 4: Right from
  // 7 wraps to 1 and Left from 1 wraps to 7.
  const struct {
    std::string Keys;
    uint8_t From, To;
    bool OpenAfter;
  } cases[] = {
      {"\x1b", 4, 4, false}, {" ", 4, 4, false}, {Ext(Right), 4, 5, true}, {Ext(Left), 4, 3, true},
      {"M", 7, 1, true},     {"K", 1, 7, true},
  };
  for (const auto& c : cases) {
    OpenItem(c.From);
    Open = !c.OpenAfter;
    Backend.Keys(c.Keys);
    EXPECT_EQ(Run(OptionsScreen), -2) << c.Keys;
    EXPECT_EQ(Selected, c.To) << c.Keys;
    EXPECT_EQ(Open, c.OpenAfter) << c.Keys;
    EXPECT_EQ(Text(5, 21, 40), std::string(40, ' ')) << "the work area cleared";
  }
}

TEST_F(OptionsScreenTest, TheRatesLineOpensTheEditorAndTheScreenIsDrawnAnewAfterIt) {
  Line = 13;
  // In the editor Up raises the first rate from 0 to 1, Right goes to the second, Down lowers it
  // from 7 to 6, and Enter closes. The third stays 22.
  Backend.Keys("\r" + Ext(Up) + Ext(Right) + Ext(Down) + "\r");
  EXPECT_EQ(Run(OptionsScreen), -1);
  EXPECT_EQ(Settings.VatRates[1], 1);
  EXPECT_EQ(Settings.VatRates[2], 6);
  EXPECT_EQ(Text(18, 25, 36), " Stawki podatku VAT:  1%  6%  22%   ");
  EXPECT_EQ(Text(4, 18, 1), "│");
  // Row 22 lies below the frame's last row, 21, so drawing the options again would not cover what
  // the editor left there.
  EXPECT_EQ(Text(22, 23, 46), std::string(46, ' ')) << "the editor's box is gone";
  EXPECT_EQ(Highlighted(), 13);
  // The editor closed with MenuOpen false: a saver now leads back to the bar.
  EXPECT_FALSE(Open);
}

TEST_F(OptionsScreenTest, TheSaverReturnsAtOnce) {
  SetSaverHook([](const std::string&) { WaitForKey(std::nullopt); });
  Backend.Pause(61000);
  Backend.Keys("\r");
  EXPECT_EQ(Run(OptionsScreen), -2);
  SetSaverHook(nullptr);
  EXPECT_TRUE(Open);
  // The highlight is still there because this way out does not clear the work area, as Esc and the
  // arrows do.
  EXPECT_EQ(Highlighted(), 1);
  EXPECT_EQ(ReadKey(), '\r');  // for the screen opened again
}
