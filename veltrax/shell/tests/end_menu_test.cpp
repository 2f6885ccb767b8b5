/*
 * Feeds queued keys to the end menu, bar item 7, and checks the screen, the tones and the saved
 * settings afterwards. Run gives -1 while the menu or one of its boxes still waits for a key, -2
 * when EndMenu has returned to its caller, and 0 when the program has ended. A box hands control
 * back to the menu on the same line, whereas the clock and the saver make EndMenu return with Open
 * true, so that the menu is opened afresh. Because an opening starts on the first line, key
 * sequences are counted from there.
 */
#include "veltrax/shell/end_menu.h"

#include "veltrax/shell/tests/submenu_fixture.h"

namespace {

struct EndMenuTest : SubmenuTest {
  void SetUp() override {
    SubmenuTest::SetUp();
    OpenItem(7);
  }
  // The highlighted line of the menu (interior rows 5-10).
  static int Highlighted() {
    // Gives 0 when no line is highlighted and -1 when more than one is, so a highlight left behind
    // on the old line fails a test just as a missing one does.
    int found = 0;
    for (int line = 1; line <= 6; ++line)
      if (ScreenAttr(4 + line, 70) == 0xA0) found = found ? -1 : line;
    return found;
  }
  // A line of a box as it is shown: its text, then blanks to the box's width.
  static std::string Padded(const std::string& utf8, std::size_t width) {
    // Counts decoded characters, not bytes, because a letter such as ę takes two bytes but one
    // cell. The text must not be longer than width: the subtraction is unsigned and would wrap to
    // a huge count.
    std::size_t characters = 0;
    for (std::size_t i = 0; i < utf8.size(); DecodeUtf8(utf8, i)) ++characters;
    return utf8 + std::string(width - characters, ' ');
  }
  // Keys that move from " KONIEC " to the line, and Enter.
  static std::string Downs(int n) {
    std::string keys;
    for (int i = 0; i < n; ++i) keys += Ext(Down);
    return keys;
  }
  static std::string EnterOn(int line) { return Downs(line - 1) + "\r"; }
};

const std::string BoxKey = "k";  // the key that closes a box

}  // namespace

TEST_F(EndMenuTest, SixLinesAtTheRightEdgeKoniecFirst) {
  EXPECT_EQ(Run(EndMenu), -1);
  EXPECT_EQ(Text(4, 68, 1), "│");
  EXPECT_EQ(Text(4, 79, 1), "│");
  EXPECT_EQ(Text(11, 68, 12), "└──────────┘");
  EXPECT_EQ(ScreenAttr(4, 68), 0x02);  // green lines
  const char* lines[] = {"  KONIEC  ", "  System  ", "  Sprzęt  ", "  Info    ", "  Autor   ", "  Zegar   "};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(Text(5 + i, 69, 10), lines[i]) << i;
  EXPECT_EQ(ScreenAttr(5, 70), 0xA0);  // " KONIEC " current
  EXPECT_EQ(Highlighted(), 1);
  // The second Run enters the menu again, so this one Down is counted from the first line and ends
  // on the second.
  Backend.Keys(Ext(Down));
  EXPECT_EQ(Run(EndMenu), -1);
  EXPECT_EQ(ScreenAttr(5, 70), 0x0E);  // not current: yellow
  EXPECT_EQ(ScreenAttr(6, 70), 0xA0);
  EXPECT_EQ(ScreenAttr(7, 70), 0x0A);  // the others light green
}

TEST_F(EndMenuTest, TheArrowsWrapAndEveryOpeningStartsOnKoniec) {
  const struct {
    std::string Keys;
    int Expected;
  } cases[] = {
      {Ext(Up), 6}, {Ext(Up) + Ext(Down), 1}, {Downs(6), 1}, {"PP", 3}, {"PH", 1},
      {"x" + Ext(71) + "\t", 1},
  };
  for (const auto& c : cases) {
    OpenItem(7);
    Backend.Keys(c.Keys);
    EXPECT_EQ(Run(EndMenu), -1) << c.Keys.size();
    EXPECT_EQ(Highlighted(), c.Expected) << c.Keys.size();
  }
  // Left on " Sprzęt ", opened again: " KONIEC ".
  Backend.Keys("PP\x1b");
  EXPECT_EQ(Run(EndMenu), -2);
  OpenItem(7);
  EXPECT_EQ(Run(EndMenu), -1);
  EXPECT_EQ(Highlighted(), 1);
}

TEST_F(EndMenuTest, EscSpaceAndTheArrowsLeaveUnderTheSubmenuContract) {
  const struct {
    std::string Keys;
    uint8_t To;
    bool OpenAfter;
  } cases[] = {
      {"\x1b", 7, false}, {" ", 7, false}, {Ext(Right), 1, true}, {Ext(Left), 6, true}, {"M", 1, true},
  };
  for (const auto& c : cases) {
    OpenItem(7);
    // Set to the opposite of the expected value, so the check passes only if the menu itself
    // writes Open.
    Open = !c.OpenAfter;
    Backend.Keys(c.Keys);
    EXPECT_EQ(Run(EndMenu), -2);
    EXPECT_EQ(Selected, c.To);
    EXPECT_EQ(Open, c.OpenAfter);
    EXPECT_EQ(Text(5, 69, 10), std::string(10, ' ')) << "the work area cleared";
  }
}

TEST_F(EndMenuTest, KoniecEndsTheProgramSavingTheSettings) {
  // The settings are saved in StartDir, so it has to point at the test's own directory, where File
  // looks for them.
  Shell.StartDir = HostToDosPath(Dir);
  Backend.Keys(EnterOn(1));
  EXPECT_EQ(Run(EndMenu), 0);
  EXPECT_EQ(File("VELTRAX.CFG"), DefaultConfig + "STAR LC-20\r\n");
  EXPECT_EQ(Backend.LineOutput, "\nVELTRAX 2.26\n");
}

TEST_F(EndMenuTest, TheHardwareBoxWaitsForAKeyAndTheLineStays) {
  Backend.Keys(EnterOn(3));
  EXPECT_EQ(Run(EndMenu), -1);
  EXPECT_EQ(Text(6, 13, 1), "┌");
  EXPECT_EQ(Text(16, 62, 1), "┘");
  EXPECT_EQ(ScreenAttr(6, 13), 0x02);
  const char* lines[] = {
      "  Procesor:  od XT do Pentium III",
      "",
      "  Karta graficzna:   MGA, EGA, VGA, SVGA",
      "",
      "  Przetestowane drukarki:   EPSON FX-1170",
      "                            EPSON LX-300",
      "                            STAR LC-15",
      "                            STAR LC-20",
      "                            PANASONIC KX P2130",
  };
  for (int i = 0; i < 9; ++i) EXPECT_EQ(Text(7 + i, 14, 48), Padded(lines[i], 48)) << i;
  EXPECT_EQ(ScreenAttr(7, 16), 0x0F);  // headings white
  // The heading with its blanks takes 13 cells from column 14, so the value starts at 27. Row 12,
  // sampled next, holds a printer name without a heading.
  EXPECT_EQ(ScreenAttr(7, 27), 0x0A);  // values light green
  EXPECT_EQ(ScreenAttr(12, 45), 0x0A);
  // After the key: the menu again on the same line, the box gone.
  OpenItem(7);
  // With the extra key the -1 below means that the menu is waiting again, no longer the box.
  // Without that key both cases would give the same result.
  Backend.Keys(EnterOn(3) + BoxKey);
  EXPECT_EQ(Run(EndMenu), -1);
  EXPECT_EQ(Text(6, 13, 1), " ");
  EXPECT_EQ(Highlighted(), 3);
  EXPECT_FALSE(KeyPressed()) << "the box read its key";
}

TEST_F(EndMenuTest, TheKeyHelpBoxHasItsSeventeenLines) {
  Backend.Keys(EnterOn(4));
  EXPECT_EQ(Run(EndMenu), -1);
  EXPECT_EQ(Text(5, 8, 1), "┌");
  EXPECT_EQ(Text(23, 64, 1), "┘");
  const char* lines[] = {
      "  Klawisze obsługujące bazę danych towarów:",
      "     ↑,↓     uaktywnienie i poruszanie kursorem",
      "     Del     kasowanie pozycji",
      "     Ins     wybór z bazy",
      "             (także dwukrotne Enter)",
      "     Home    dopisywanie do bazy",
      "     Enter   wybranie pozycji z bazy",
      "     Esc     zaniechanie wyboru z bazy",
      "",
      "  Klawisze obsługujące wybór nadawców i sprzedawców:",
      "     Ins     wybór z bazy",
      "             (również wpisanie pustej nazwy)",
      "     Home    dopisywanie do bazy",
      "     Enter   wybranie pozycji z bazy",
      "     Esc     zaniechanie wyboru z bazy",
      "     G       regulowanie należności gotówką",
      "     P       regulowanie należności przelewem bankowym",
  };
  for (int i = 0; i < 17; ++i) EXPECT_EQ(Text(6 + i, 9, 55), Padded(lines[i], 55)) << i;
  // Text gives UTF-8, while ScreenText gives the bytes as they are in the cells, so this pins the
  // character codes 0x18 and 0x19 themselves.
  EXPECT_EQ(ScreenText(7, 14, 3), "\x18,\x19");  // the arrows' own characters
  EXPECT_EQ(ScreenAttr(6, 11), 0x0F);  // headings white
  EXPECT_EQ(ScreenAttr(7, 14), 0x0E);  // key names yellow
  EXPECT_EQ(ScreenAttr(7, 21), 0x0A);  // explanations light green
  // Row 10 continues the explanation above it and has no key name; its text starts after 13
  // blanks, at column 9 + 13 = 22.
  EXPECT_EQ(ScreenAttr(10, 22), 0x0A);
  EXPECT_EQ(ScreenAttr(21, 14), 0x0E);
}

TEST_F(EndMenuTest, InfoBoxClosedTheHighlightIsStillOnInfo) {
  Backend.Keys(EnterOn(4) + BoxKey);
  EXPECT_EQ(Run(EndMenu), -1);
  EXPECT_EQ(Highlighted(), 4);
  EXPECT_EQ(Text(5, 8, 1), " ");
}

TEST_F(EndMenuTest, TheAuthorBoxSaysWhatThisProgramIs) {
  Backend.Keys(EnterOn(5));
  EXPECT_EQ(Run(EndMenu), -1);
  EXPECT_EQ(Text(11, 15, 1), "┌");
  EXPECT_EQ(Text(18, 64, 1), "┘");
  EXPECT_EQ(ScreenAttr(11, 15), 0x2A);  // light green lines on green
  EXPECT_EQ(Text(12, 16, 24), "  Program:  VELTRAX 2.26");
  EXPECT_EQ(Text(13, 16, 42), "  Wydanie:  dla systemu Linux, w terminalu");
  EXPECT_EQ(Text(15, 16, 44), "  Pomoc:    veltrax /h  - składnia wywołania");
  EXPECT_EQ(Text(16, 16, 39), "            README.md   - opis programu");
  EXPECT_EQ(ScreenAttr(12, 18), 0x2A);  // labels light green on green
  // The data starts 12 cells into the interior, at column 16 + 12 = 28.
  EXPECT_EQ(ScreenAttr(12, 28), 0x2F);  // data white on green
}

TEST_F(EndMenuTest, TheClockWithoutGraphicsBeepsAndItsKeyIsRead) {
  Open = true;
  Backend.Keys(EnterOn(6) + "z");
  // Unlike the boxes, the clock does not go back to waiting in the menu: EndMenu returns, and Open
  // left true brings the menu up again. The z must be gone by then, or the reopened menu would
  // receive it.
  EXPECT_EQ(Run(EndMenu), -2);
  EXPECT_EQ(RecordedTones(), (std::vector<Tone>{{100, 200}}));
  EXPECT_TRUE(Open);  // the bar and this menu again
  EXPECT_FALSE(KeyPressed());
}

TEST_F(EndMenuTest, TheClockRunsUntilAKeyWhichIsThenRead) {
  Backend.GraphicsAvailable = true;
  Backend.Keys(EnterOn(6));
  // Keeps the clock on the screen for three seconds before the z arrives, well short of the minute
  // that would start the saver.
  Backend.Pause(3000);
  Backend.Keys("z");
  EXPECT_EQ(Run(EndMenu), -2);
  EXPECT_EQ(Backend.GraphicsStarts, 1);
  EXPECT_FALSE(Backend.GraphicsOn);
  EXPECT_TRUE(RecordedTones().empty());
  EXPECT_TRUE(Open);
  EXPECT_FALSE(KeyPressed());
}

TEST_F(EndMenuTest, TheSaverReturnsWithTheMenuOpen) {
  // Stands in for the saver: it waits until a key is there but does not take it, which is why
  // ReadKey can still fetch the Enter at the end.
  SetSaverHook([](const std::string&) { WaitForKey(std::nullopt); });
  Backend.Keys(Ext(Down));
  Backend.Pause(61000);
  Backend.Keys("\r");
  EXPECT_EQ(Run(EndMenu), -2);
  SetSaverHook(nullptr);
  EXPECT_TRUE(Open);
  EXPECT_EQ(ReadKey(), '\r');  // handled by the menu opened again
}
