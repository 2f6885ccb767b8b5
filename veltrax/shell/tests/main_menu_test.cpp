#include "veltrax/shell/main_menu.h"

#include "platform/codepage.h"
#include "platform/graphics/framebuffer.h"
#include "veltrax/kit/screen_kit.h"
#include "veltrax/kit/settings.h"
#include "veltrax/shell/startup.h"
#include "platform/keys.h"
#include "veltrax/kit/tests/kit_fixture.h"

namespace {

constexpr uint8_t Right = KeyRight, Left = KeyLeft, Down = KeyDown;

struct MainMenuTest : ShellTest {
  void SetUp() override {
    ShellTest::SetUp();
    PutFile("VELTRAX.CFG", DefaultConfig);
  }
  int Start(std::vector<std::string> args = {}) {
    args.insert(args.begin(), "veltrax");
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    return Run([&] { StartProgram(static_cast<int>(args.size()), argv.data()); });
  }
  // Which bar item is highlighted (its colour as background).
  int Highlighted() {
    const int columns[] = {0, 3, 10, 28, 41, 48, 57, 70};
    int found = 0;
    for (int i = 1; i <= 7; ++i)
      if ((ScreenAttr(2, columns[i]) & 0x0F) == 0 && (ScreenAttr(2, columns[i]) >> 4) != 0) found = found ? -1 : i;
    return found;
  }
};

}  // namespace

TEST_F(MainMenuTest, TheBarShowsTheSevenItemsInTheirColours) {
  EXPECT_EQ(Start(), -1);
  EXPECT_EQ(Row(2), "│  Pliki  Konfiguracja      Baza danych  Opcje  Faktura  Przelew      Koniec  │ ");
  const struct { int Column; uint8_t Attr; } items[] = {
      {3, 0xA0}, {10, 0x0A}, {28, 0x0E}, {41, 0x0E}, {48, 0x0E}, {57, 0x0E}, {70, 0x0C}};
  for (auto& i : items) EXPECT_EQ(ScreenAttr(2, i.Column), i.Attr) << i.Column;
  EXPECT_EQ(Console.CursorStart, 1);  // hidden
  EXPECT_EQ(Console.CursorEnd, 0);
}

TEST_F(MainMenuTest, ArrowsAndTheirLettersMoveWithWrapAround) {
  struct Case {
    std::string Keys;
    int Expected;
  } cases[] = {
      {HeadlessBackend::Ext(Left), 7},
      {HeadlessBackend::Ext(Left) + HeadlessBackend::Ext(Right), 1},
      {"MM", 3},
      {"K", 7},
      {HeadlessBackend::Ext(Left) + "M", 1},
  };
  for (const Case& c : cases) {
    ResetProgramState();
    ResetConsole();
    Backend.Keys(c.Keys);
    EXPECT_EQ(Start(), -1);
    EXPECT_EQ(Highlighted(), c.Expected) << c.Keys.size();
  }
  // Selected item, black on its own colour.
  EXPECT_EQ(ScreenAttr(2, 3), 0xA0);
}

TEST_F(MainMenuTest, EscTwiceEndsAndSavesTheSettings) {
  Backend.Keys("\x1b\x1b");
  EXPECT_EQ(Start(), 0);
  EXPECT_EQ(File("VELTRAX.CFG"), DefaultConfig + "STAR LC-20\r\n");
  EXPECT_EQ(Backend.LineOutput, "\nVELTRAX 2.26\n");
  EXPECT_EQ(Console.CursorStart, 12);  // shown again
}

TEST_F(MainMenuTest, AnyKeyBetweenTheTwoEscsDisarms) {
  for (const std::string& keys : {"\x1b" + HeadlessBackend::Ext(Right) + "\x1b", std::string("\x1bx\x1b")}) {
    ResetProgramState();
    ResetConsole();
    Backend.Keys(keys);
    EXPECT_EQ(Start(), -1);
  }
  // With option 10 off nothing is saved at the end.
  PutFile("VELTRAX.CFG", "110011111000\r\n0\r\n7\r\n22\r\n");
  ResetProgramState();
  Backend.Keys("\x1b\x1b");
  EXPECT_EQ(Start(), 0);
  EXPECT_EQ(File("VELTRAX.CFG"), "110011111000\r\n0\r\n7\r\n22\r\n");
}

TEST_F(MainMenuTest, SubmenusOpenCloseAndPassToTheirNeighbours) {
  Backend.Keys("\r");  // opens " Pliki "
  EXPECT_EQ(Start(), -1);
  EXPECT_TRUE(Shell.MenuOpen);
  EXPECT_EQ(ScreenText(4, 1, 1), "\xB3");  // the file list hangs under the bar
  EXPECT_EQ(ScreenText(23, 1, 1), "\xC0");

  ResetProgramState();
  ResetConsole();
  Backend.Keys(HeadlessBackend::Ext(Down) + HeadlessBackend::Ext(Right) + HeadlessBackend::Ext(Right));
  EXPECT_EQ(Start(), -1);
  EXPECT_EQ(Shell.SelectedMenu, 3);
  EXPECT_TRUE(Shell.MenuOpen);  // straight to the neighbour without the bar
  EXPECT_EQ(Highlighted(), 3);

  ResetProgramState();
  ResetConsole();
  Backend.Keys("\r\x1b" + HeadlessBackend::Ext(Left) + "\x1b\x1b");
  EXPECT_EQ(Start(), 0);  // Esc closed the menu; the bar moved; Esc Esc ended
  EXPECT_EQ(Shell.SelectedMenu, 7);
}

TEST_F(MainMenuTest, TheSaverOnTheBarDropsItsKey) {
  PutFile("VELTRAX.CFG", "010011111100\r\n0\r\n7\r\n22\r\n");  // no title, the saver on
  Backend.GraphicsAvailable = true;
  Backend.Pause(61000);
  Backend.Keys("\r");  // ends the clock, dropped: the menu stays closed
  EXPECT_EQ(Start(), -1);
  // The first clock came a minute after the bar was shown and ended with Enter, which was
  // dropped; with no more keys the next one came a minute later, in the saver's grey.
  EXPECT_EQ(Backend.GraphicsStarts, 2);
  EXPECT_EQ(Backend.FrameTimesMs.front(), 60000);
  EXPECT_FALSE(Shell.MenuOpen);
  EXPECT_EQ(Row(2), "│  Pliki  Konfiguracja      Baza danych  Opcje  Faktura  Przelew      Koniec  │ ");
  EXPECT_EQ(GetPixel(*Backend.LastFrame, 160, 240), DarkGrey);
}

TEST_F(MainMenuTest, TheTitleComesBeforeTheBarWhenItsOptionIsOn) {
  const std::string titleOnly = "100011111100\r\n0\r\n7\r\n22\r\n", neither = "000011111100\r\n0\r\n7\r\n22\r\n";
  PutFile("VELTRAX.CFG", titleOnly);
  Backend.GraphicsAvailable = true;
  Backend.Keys("ab");  // the first page, the second page
  Backend.Keys(HeadlessBackend::Ext(Right));
  EXPECT_EQ(Start(), -1);
  EXPECT_EQ(Backend.GraphicsStarts, 1);
  EXPECT_FALSE(Backend.GraphicsOn);
  EXPECT_EQ(Highlighted(), 2);  // the arrow after the title reached the bar

  // Off: straight to the bar. Without a graphics adapter: the beep, then the bar.
  for (bool adapter : {true, false}) {
    ResetProgramState();
    ResetConsole();
    Backend.GraphicsStarts = 0;
    Backend.GraphicsAvailable = adapter;
    RecordedTones().clear();
    PutFile("VELTRAX.CFG", adapter ? neither : titleOnly);
    Backend.Keys(HeadlessBackend::Ext(Right));
    EXPECT_EQ(Start(), -1);
    EXPECT_EQ(Backend.GraphicsStarts, 0);
    EXPECT_EQ(Highlighted(), 2);
    const std::vector<Tone> tones = adapter ? std::vector<Tone>{} : std::vector<Tone>{{100, 200}};
    EXPECT_EQ(RecordedTones(), tones);
  }
}

TEST_F(MainMenuTest, UsageTextAfterTheConfigurationWasRead) {
  PutFile("VELTRAX.CFG", "");
  std::remove((Dir + "/VELTRAX.CFG").c_str());
  Backend.Keys("\r");
  EXPECT_EQ(Start({"/h"}), 0);
  EXPECT_EQ(File("VELTRAX.CFG"), DefaultConfig);
  const std::string usage = std::string("Veltrax (wersja 2.26)\n\n") +
                            "Wpisanie VELTRAX [/?|/H] wyświetla tę stronę.\n\n"_mz.data() +
                            "Składnia:  VELTRAX [nazwa[.DAT]]\n\n"_mz.data() +
                            "              nazwa[.DAT] - dane z pliku nazwa.dat bedą wgrane automatycznie\n\n\n"_mz.data();
  EXPECT_NE(Backend.LineOutput.find(usage), std::string::npos);
  Backend.LineOutput.clear();
  EXPECT_EQ(Start({"/x"}), -1);  // another switch starts normally
}

TEST_F(MainMenuTest, WithoutATerminalOnlyTheUsageTextIsGiven) {
  Backend.Keyboard = false;
  EXPECT_EQ(Start(), 1);
  EXPECT_EQ(Backend.LineOutput, "");
  EXPECT_EQ(Start({"/h"}), 0);
  EXPECT_EQ(Backend.LineOutput.rfind("Veltrax (wersja 2.26)\n", 0), 0u);
}

TEST_F(MainMenuTest, KeysThatEndEndTheRunWithoutSaving) {
  Backend.InputEnds = true;
  for (const std::string& keys : {std::string(), std::string("\r"), std::string("\x1b")}) {
    ResetProgramState();
    ResetConsole();
    if (!keys.empty()) Backend.Keys(keys);
    EXPECT_EQ(Start(), 1);  // on the bar, in a submenu, with Esc armed
    EXPECT_EQ(File("VELTRAX.CFG"), DefaultConfig);
  }
}
