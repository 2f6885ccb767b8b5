// The file manager on the headless display, over fixture directories.
#include "veltrax/files/file_manager.h"

#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/directory.h"
#include "platform/dos.h"
#include <cmath>

#include "platform/fault.h"
#include "platform/keys.h"
#include "veltrax/database/tests/database_fixture.h"
#include "veltrax/files/info_box_lines.h"

namespace {

// The string starts with a NUL byte, so a std::string built from this pointer alone would be
// empty; its use below passes the length 2.
constexpr const char* F5 = "\0?";
// Bare characters with the same codes are typed in some cases below and count as these keys: "@"
// is 0x40 for F6, "A" 0x41 for F7, "B" 0x42 for F8 and "S" 0x53 for Del.
constexpr uint8_t F6 = KeyF6, F7 = KeyF7, F8 = KeyF8, Del = KeyDel;

// Tests queue keys, run the manager until it returns or the keys run out, then compare the screen,
// the recorded tones, the disk and the shared Shell and Database state. That state outlives a
// single opening, so a test that opens the manager twice starts the second time from what the
// first one left.
struct FileManagerTest : DatabaseTest {
  std::string Home;  // where the sorter is found: one that notes its calls and sorts nothing

  void SetUp() override {
    DatabaseTest::SetUp();
    EnterTextMode();
    Home = ScratchDir("files-home");
    Shell.HomeDir = HostToDosPath(Home);
    // The inner quotes keep a scratch path with blanks in one piece, and ">>" adds a line for each
    // run, so a second call of the sorter would show up in the file.
    WriteFileBytes(Home + "/sortuj", "#!/bin/sh\necho \"$@\" >> '" + Home + "/calls'\n");
    // Without the execute bits the script could not be started as a program.
    chmod((Home + "/sortuj").c_str(), 0755);
    Database.DataFileName.clear();
    // The expected neighbours of the menu, 7 to the left and 2 to the right, are counted from this
    // number.
    Shell.SelectedMenu = 1;
    Shell.MenuOpen = true;
    SetFaultPlan(nullptr);
  }
  void TearDown() override {
    // The plan is dropped first, so that a fault still pending does not strike the file work of
    // the base teardown.
    SetFaultPlan(nullptr);
    DatabaseTest::TearDown();
  }

  // The result tells how the run ended: -1 when the keys ran out while the manager was still
  // waiting for one, -2 when it returned to its caller. After -1 the screen still holds what was
  // last drawn, which is how prompts and message boxes are inspected.
  int Open(const std::string& keys) {
    Backend.Keys(keys);
    return Run(FileManager);
  }
  static std::string Ext(uint8_t code) { return HeadlessBackend::Ext(code); }
  static std::string Repeat(uint8_t code, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += Ext(code);
    return out;
  }

  // A failed ASSERT leaves this helper only, not the test that called it. A nested name needs its
  // parent made first, since mkdir creates one level.
  void MakeDir(const std::string& name) { ASSERT_EQ(mkdir((Dir + "/" + name).c_str(), 0755), 0) << name; }
  bool Exists(const std::string& name) { return FileExists(Dir + "/" + name); }

  // The list: row r of the frame is screen row 4 + r; the mark in column 4, the name from 6
  // (14 cells before a file's size).
  std::string ListName(int row) {
    // Just 14 cells are read, so names used with this helper have to fit them. Trailing blanks are
    // cut, which makes a row without an entry come back as an empty string.
    std::string name = Text(4 + row, 6, 14);
    while (!name.empty() && name.back() == ' ') name.pop_back();
    return name;
  }
  // Gives 0 when no row is marked and -1 when several are, so a stale mark left beside the new one
  // fails a comparison with a real row. The mark is compared as a raw code page byte, while Text
  // gives UTF-8.
  static int MarkedRow() {
    int found = 0;
    for (int r = 1; r <= 18; ++r)
      if (ScreenText(4 + r, 4, 1) == "\xFB") found = found ? -1 : r;
    return found;
  }
  // Both failure values of MarkedRow, 0 and -1, end up as "(none)".
  std::string Highlighted() { return MarkedRow() > 0 ? ListName(MarkedRow()) : "(none)"; }
  // Lines of the info box and the one line of the boxes on rows 4-6.
  std::string Info(int line) { return Text(7 + line, 36, 40); }
  std::string Box() { return Text(5, 36, 40); }
  // Pads by screen cells, not bytes: " Napęd:   C:" is 13 bytes but 12 glyphs, so 28 blanks are
  // added to fill 40 cells.
  static std::string Padded(std::string_view utf8, std::size_t width) {
    std::string s(utf8);
    std::size_t glyphs = 0;
    // UTF-8 continuation bytes have the form 10xxxxxx; leaving them out counts one glyph for each
    // character.
    for (unsigned char c : s) glyphs += (c & 0xC0) != 0x80;
    // The comparison keeps the unsigned subtraction from wrapping; a text longer than the width is
    // returned uncut.
    if (glyphs < width) s.append(width - glyphs, ' ');
    return s;
  }
  // An empty result means getcwd failed, as it does when the current directory has been removed.
  std::string HostCwd() {
    char buf[PATH_MAX];
    return getcwd(buf, sizeof buf) ? buf : "";
  }
  // getcwd reports a path with its links resolved, so expected directories are resolved the same
  // way before they are compared. realpath allocates the result itself, hence the free; if it
  // fails, the path is used as given.
  static std::string Real(const std::string& path) {
    char* r = realpath(path.c_str(), nullptr);
    std::string out = r ? r : path;
    std::free(r);
    return out;
  }
};

// ".." and 39 data files: 40 entries, more than two pages of 17 rows.
struct FortyEntries : FileManagerTest {
  // Two-digit numbers make the alphabetical order of the listing the numeric one.
  void SetUp() override {
    FileManagerTest::SetUp();
    for (int i = 1; i <= 39; ++i) {
      char name[24];
      std::snprintf(name, sizeof name, "F%02d.DAT", i);
      PutFile(name, "");
    }
  }
  // Counts from 1, with ".." first, so file numbers lag by one: Entry(2) is F01.DAT and Entry(40)
  // is F39.DAT.
  static std::string Entry(int k) {  // entry k of the listing
    if (k == 1) return "..";
    char name[24];
    std::snprintf(name, sizeof name, "F%02d.DAT", k - 1);
    return name;
  }
};

}  // namespace

// Directories come before files, and each group is sorted without regard to case: dane.DAT stands
// before LINK.DAT, which plain byte order would reverse. Left out are notes.txt for its extension,
// GONE.DAT because its target is missing, and pipe.dat because it is no regular file.
TEST_F(FileManagerTest, ListsParentDirectoriesAndDataFilesInTheirColours) {
  MakeDir("beta");
  MakeDir("Alfa");
  PutFile("dane.DAT", "#\r\n");
  PutFile("RO.dat", "12345");
  chmod((Dir + "/RO.dat").c_str(), 0444);
  PutFile("notes.txt", "x");
  PutFile("żółw.dat", "");
  // A character the code page lacks; its cell in the list shows "?".
  PutFile("\xE2\x82\xAC.dat", "");
  // Links are listed by what they lead to: this one among the files, dirlink among the
  // directories. The targets are relative, so they resolve inside Dir.
  ASSERT_EQ(symlink("dane.DAT", (Dir + "/LINK.DAT").c_str()), 0);
  ASSERT_EQ(symlink("beta", (Dir + "/dirlink").c_str()), 0);
  ASSERT_EQ(symlink("nothing", (Dir + "/GONE.DAT").c_str()), 0);
  // The extension fits, so only the file type can keep this one off the list.
  ASSERT_EQ(mkfifo((Dir + "/pipe.dat").c_str(), 0644), 0);

  EXPECT_EQ(Open(""), -1);
  const std::vector<std::string> rows = {"..", "Alfa", "beta", "dirlink", "dane.DAT", "LINK.DAT", "RO.dat",
                                         "żółw.dat", "?.dat", ""};
  for (std::size_t r = 0; r < rows.size(); ++r) EXPECT_EQ(ListName(static_cast<int>(r + 1)), rows[r]) << r + 1;
  // Directories yellow, a file the user may write light green, a read-only one light red.
  const uint8_t colours[] = {0x0F, 0x0E, 0x0E, 0x0E, 0x0A, 0x0A, 0x0C, 0x0A, 0x0A};
  // Starts at row 2 because the highlight on row 1 replaces the entry's own colour.
  for (int r = 2; r <= 9; ++r) EXPECT_EQ(ScreenAttr(4 + r, 6), colours[r - 1]) << r;
  EXPECT_EQ(MarkedRow(), 1);
  EXPECT_EQ(ScreenAttr(5, 6), 0x0F);  // the highlighted name in white
  // Sizes at column 20 of the list, none for directories.
  EXPECT_EQ(Text(9, 21, 8), "3       ");
  // Screen row 9 is list row 5, dane.DAT with its 3 bytes; the size takes the colour of the name.
  EXPECT_EQ(ScreenAttr(9, 21), 0x0A);
  EXPECT_EQ(Text(11, 21, 8), "5       ");
  EXPECT_EQ(ScreenAttr(11, 21), 0x0C);
  EXPECT_EQ(Text(6, 21, 8), "        ");
  // The open frame hangs from the bar.
  EXPECT_EQ(Text(4, 1, 1), "│");
  EXPECT_EQ(Text(23, 1, 29), "└───────────────────────────┘");
}

TEST_F(FileManagerTest, TheInfoBoxShowsDriveDirectoryAndDisk) {
  EXPECT_EQ(Open(""), -1);
  EXPECT_EQ(Info(1), Padded(" Napęd:   C:", 40));
  EXPECT_EQ(ScreenAttr(8, 36), 0x0A);
  EXPECT_EQ(ScreenAttr(8, 46), 0x0E);
  const std::string full = HostToDosPath(Real(Dir));
  // The label takes 10 of the 40 cells, so a path is cut to its last 28 characters; the end is
  // kept because it names the current directory.
  const std::string dir = full.size() > 28 ? full.substr(full.size() - 28) : full;
  EXPECT_EQ(Info(2), Padded(" Katalog: " + dir, 40));
  DiskSpace space;
  ASSERT_EQ(GetDiskSpace(space), 0);
  // The figures are those of this moment's disk; the MB part is stable enough to compare.
  EXPECT_EQ(Info(3).rfind(" Wielkość dysku:   " + std::to_string(space.Size / 1048576) + " MB", 0), 0u);
  // Only the label is compared, since free space can change between the drawing and this check.
  EXPECT_EQ(Info(4).rfind(" Wolna przestrzeń: ", 0), 0u);
  EXPECT_EQ(ScreenAttr(10, 56), 0x0F);  // the figures in white
  // The bar: 38 cells from the box's second column, the used share in full blocks.
  const std::string bar = Text(14, 37, 38);
  // The used share is scaled to the 38 cells and rounded to the nearest: a disk one quarter full
  // gives 9.5 and so 10 full blocks.
  const int used = static_cast<int>(std::lround((1.0 - double(space.Free) / double(space.Size)) * 38));
  std::string expected;
  for (int i = 0; i < 38; ++i) expected += i < used ? "█" : "░";
  EXPECT_EQ(bar, expected);
  // The bar leaves one blank cell at either end of the box, whose inside spans columns 36 to 75.
  EXPECT_EQ(Text(14, 36, 1), " ");
  EXPECT_EQ(Text(14, 75, 1), " ");
}

TEST_F(FileManagerTest, TheKeyBoxDimsTheCopyAndNamesTheKeysInCyan) {
  EXPECT_EQ(Open(""), -1);
  const char* lines[] = {" Wgranie danych z pliku      ENTER", " Kopia bieżącego pliku       F5",
                         " Utworzenie pustego pliku    F6", " Utworzenie katalogu         F7",
                         " Skasowanie pliku/katalogu   F8", " Zmiana stacji               A-Z"};
  // Row 1 of the table is the F5 copy, dimmed because the key does nothing in this manager.
  for (int r = 0; r < 6; ++r) {
    EXPECT_EQ(Text(17 + r, 36, 40), Padded(lines[r], 40)) << r;
    EXPECT_EQ(ScreenAttr(17 + r, 37), r == 1 ? 0x08 : 0x0A) << r;
    EXPECT_EQ(ScreenAttr(17 + r, 65), 0x03) << r;  // the key name, column 30 of the box
  }
  EXPECT_EQ(Text(16, 35, 42), "┌────────────────────────────────────────┐");
  EXPECT_EQ(Text(23, 35, 42), "└────────────────────────────────────────┘");
}

TEST_F(FortyEntries, TheScrollKeysFollowTheirRules) {
  // The highlighted entry is Top + Row - 1. Of 39 downs, 15 move the highlight to row 16 and 24
  // scroll the list to top 25, which gives entry 40, the last. Page down moves the top by 16 (1,
  // 17, 33) and highlights row 2; once the end is shown it goes to the last filled row, 8, since
  // 33 + 8 - 1 is 40. From top 6, page up stops at 1 rather than going below it.
  struct Case {
    const char* What;
    std::string Keys;
    int Top;  // entry on row 1
    int Row;  // highlighted row
  } cases[] = {
      {"opening", "", 1, 1},
      {"down to row 16", Repeat(Down, 15), 1, 16},
      {"down on row 16 scrolls", Repeat(Down, 16), 2, 16},
      {"down to the last entry", Repeat(Down, 39), 25, 16},
      {"down past the last entry", Repeat(Down, 45), 25, 16},
      {"up on row 1 at the top", Ext(Up), 1, 1},
      {"up on row 1 scrolls back", Repeat(Down, 20) + Repeat(Up, 15) + Ext(Up), 5, 1},
      {"up moves the highlight", Repeat(Down, 5) + Repeat(Up, 2), 1, 4},
      {"page down", Ext(PgDn), 17, 2},
      {"page down twice", Repeat(PgDn, 2), 33, 2},
      {"page down at the end: the last row shown", Repeat(PgDn, 3), 33, 8},
      {"page up", Repeat(PgDn, 2) + Ext(PgUp), 17, 16},
      {"page up at the top", Repeat(Down, 3) + Ext(PgUp), 1, 1},
      {"page up from a scrolled list stops at the top", Repeat(Down, 20) + Ext(PgUp), 1, 16},
      // The letters with the same codes: P down, H up, Q page down, I page up.
      {"letters", "PPPH", 1, 3},
      {"letters for pages", "QQI", 17, 16},
  };
  for (const Case& c : cases) {
    ResetConsole();
    EnterTextMode();
    ClearKeyBuffer();
    // The highlight survives from one opening to the next, so each case has to put it back on row
    // 1 before its keys are counted.
    Shell.MenuCursor[1] = 1;
    EXPECT_EQ(Open(c.Keys), -1) << c.What;
    EXPECT_EQ(ListName(1), Entry(c.Top)) << c.What;
    EXPECT_EQ(MarkedRow(), c.Row) << c.What;
    EXPECT_EQ(Highlighted(), Entry(c.Top + c.Row - 1)) << c.What;
    // What is kept is the screen row, not the entry number.
    EXPECT_EQ(Shell.MenuCursor[1], c.Row) << c.What;
  }
}

TEST_F(FortyEntries, TheHighlightIsKeptBetweenOpeningsAndTheListStartsAtTheTop) {
  EXPECT_EQ(Open(Repeat(Down, 20) + "\x1b"), -2);
  EXPECT_FALSE(Shell.MenuOpen);
  // Twenty downs end with top 6 and row 16. Only the row is remembered, so the next opening, from
  // the top again, highlights entry 16 instead of entry 21.
  EXPECT_EQ(Shell.MenuCursor[1], 16);
  ResetConsole();
  EnterTextMode();
  EXPECT_EQ(Open(""), -1);
  EXPECT_EQ(ListName(1), "..");
  EXPECT_EQ(MarkedRow(), 16);
  // A listing that has shrunk since puts the highlight on its last row.
  for (int i = 5; i <= 39; ++i) std::remove((Dir + "/" + Entry(i + 1)).c_str());
  ResetConsole();
  EnterTextMode();
  EXPECT_EQ(Open(""), -1);
  // With F05 to F39 removed, ".." and four files remain, and the remembered row 16 is pulled back
  // to row 5.
  EXPECT_EQ(MarkedRow(), 5);
  EXPECT_EQ(Highlighted(), "F04.DAT");
}

TEST_F(FileManagerTest, LeavesUnderTheSubmenuContract) {
  // Esc closes the menu and leaves the selection alone; Left and Right keep it open and select the
  // neighbour, with 1 wrapping round to 7. "K" and "M" carry the codes of the two arrows.
  struct Case {
    std::string Keys;
    bool Open;
    uint8_t Selected;
  } cases[] = {
      {"\x1b", false, 1}, {Ext(Left), true, 7}, {Ext(Right), true, 2}, {"K", true, 7}, {"M", true, 2},
  };
  for (const Case& c : cases) {
    // Both values are set anew because the previous case may have closed the menu or moved the
    // selection.
    Shell.SelectedMenu = 1;
    Shell.MenuOpen = true;
    EXPECT_EQ(Open(c.Keys), -2) << c.Keys;
    EXPECT_EQ(Shell.MenuOpen, c.Open) << c.Keys;
    EXPECT_EQ(Shell.SelectedMenu, c.Selected) << c.Keys;
    EXPECT_EQ(Text(12, 40, 20), std::string(20, ' '));  // the work area cleared
  }
  // The space bar and F5 do nothing here.
  EXPECT_EQ(Open(std::string(" ") + std::string(F5, 2) + "?"), -1);
  // Together with the result -1 this shows that the manager went on waiting, without so much as a
  // tone.
  EXPECT_TRUE(Shell.MenuOpen);
  EXPECT_TRUE(RecordedTones().empty());
}

TEST_F(FileManagerTest, EnterGoesIntoADirectoryAndDotDotBackOut) {
  MakeDir("firma");
  PutFile("firma/A.DAT", "");
  // The listing is ".." and then firma, so one down reaches the directory.
  EXPECT_EQ(Open(Ext(Down) + "\r"), -1);
  // Entering a directory changes the working directory of the process itself, not just a path kept
  // for display.
  EXPECT_EQ(HostCwd(), Real(Dir + "/firma"));
  EXPECT_EQ(RecordedTones(), (std::vector<Tone>{{100, 50}}));
  EXPECT_EQ(ListName(1), "..");
  EXPECT_EQ(ListName(2), "A.DAT");
  // The highlight was on row 2 when Enter was pressed; a new directory starts it on row 1 again.
  EXPECT_EQ(MarkedRow(), 1);
  EXPECT_NE(Info(2).find("\\firma"), std::string::npos);
  // No arrow is needed: the highlight kept from the previous opening already stands on "..".
  EXPECT_EQ(Open("\r"), -1);  // ".."
  EXPECT_EQ(HostCwd(), Real(Dir));
  EXPECT_EQ(ListName(2), "firma");
}

TEST_F(FileManagerTest, EnterOnADataFileLoadsItWithTheSorterRunSilent) {
  const std::string data = Party('#', "Sprzedawca 1") + Party('#', "Sprzedawca 2") + Party('@', "Nabywca") +
                           Party('$', "Wierzyciel 1") + Party('$', "Wierzyciel 2");
  PutFile("FIRMA.DAT", data);
  // A second file in the list, so that loading the right one is a real choice.
  PutFile("INNA.DAT", "");
  // The load leaves the manager for the bar.
  EXPECT_EQ(Open(Ext(Down) + "\r"), -2);
  EXPECT_FALSE(Shell.MenuOpen);
  EXPECT_EQ(Database.DataFileName, "FIRMA.DAT");
  EXPECT_EQ(Database.SellerCount, 2);
  EXPECT_EQ(Database.BuyerCount, 1);
  EXPECT_EQ(Database.CreditorCount, 2);
  // The tables count from 1, so index 2 is the second seller in the file.
  EXPECT_EQ(Database.SellerTable[2].Name, "Sprzedawca 2");
  EXPECT_EQ(Database.CreditorTable[1].Name, "Wierzyciel 1");
  EXPECT_EQ(Database.CreditorTable[2].Name, "Wierzyciel 2");
  // Loading also copies the first seller of the file into the invoice.
  EXPECT_EQ(InvoiceDocument.Seller.Name, "Sprzedawca 1");
  EXPECT_EQ(File("FIRMA.DAT"), data);
  // The whole content is compared, which proves a single call, with the name relative to the
  // current directory and the switch /s.
  EXPECT_EQ(ReadFileBytes(Home + "/calls"), "FIRMA.DAT /s\n");
  EXPECT_EQ(Text(12, 40, 20), std::string(20, ' '));
}

// A good file is loaded first, then a bad one; a failed load must leave the name, the counts and
// the tables of the good one as they were.
TEST_F(FileManagerTest, ALoadWhoseReadingFailsIsReportedAndTheLastFileStays) {
  PutFile("FIRMA.DAT", Party('#', "Sprzedawca") + Party('$', "Wierzyciel"));
  // A file that opens but can't be read: the reads of this link fail with an I/O error.
  ASSERT_EQ(symlink("/proc/self/mem", (Dir + "/ZLY.DAT").c_str()), 0);
  EXPECT_EQ(Open(Ext(Down) + "\r"), -2);
  ASSERT_EQ(Database.DataFileName, "FIRMA.DAT");
  RecordedTones().clear();
  // The successful load closed the menu, so it is opened again by hand.
  Shell.MenuOpen = true;
  // Two downs reach ZLY.DAT, the last of three entries, whether the highlight was kept on row 1 or
  // on row 2, because a down on the last entry changes nothing.
  EXPECT_EQ(Open(Repeat(Down, 2) + "\r"), -1);
  EXPECT_EQ(Box(), Padded("            Błąd odczytu !", 40));
  EXPECT_EQ(ScreenAttr(5, 40), 0x4F);
  EXPECT_EQ(RecordedTones(), (std::vector<Tone>{{500, 150}}));
  EXPECT_EQ(Database.DataFileName, "FIRMA.DAT");
  EXPECT_EQ(Database.SellerCount, 1);
  EXPECT_EQ(Database.SellerTable[1].Name, "Sprzedawca");
  EXPECT_EQ(Database.CreditorTable[1].Name, "Wierzyciel");
  // After the key the manager is still there, its listing as before.
  EXPECT_EQ(Open(Repeat(Down, 2) + "\r" + "x"), -1);
  // A failed load keeps the manager open, unlike a successful one, which returns to the bar.
  EXPECT_TRUE(Shell.MenuOpen);
  EXPECT_EQ(ListName(3), "ZLY.DAT");
  EXPECT_EQ(Box(), std::string(40, ' '));
}

TEST_F(FileManagerTest, F6CreatesAnEmptyDataFileAndNeverTouchesAnExistingOne) {
  const bool root = geteuid() == 0;
  // A name without a dot gets .DAT and a name with one keeps its extension; letters a to z are
  // raised to capitals but Polish ones are not, so "żółw" becomes "żółW.DAT". The keys arrive in
  // the code page, hence the _mz literal. A read-only disk has a message of its own, while the
  // other failures to create share one.
  struct Case {
    const char* What;
    std::string Keys;
    const char* Fault;
    const char* Message;  // nullptr: created without a word
    const char* Created;
  } cases[] = {
      {"a name without a dot", Ext(F6) + "dane\r", nullptr, nullptr, "DANE.DAT"},
      {"another extension, in capitals", "@raport.txt\r", nullptr, nullptr, "RAPORT.TXT"},
      {"a Polish name", Ext(F6) + std::string("żółw"_mz) + "\r", nullptr, nullptr, "żółW.DAT"},
      {"an existing file", Ext(F6) + "stary\r", nullptr, "     Plik już istnieje !", nullptr},
      {"an existing file of another case", Ext(F6) + "INNY\r", nullptr, "     Plik już istnieje !", nullptr},
      {"a directory of that name", Ext(F6) + "kat.dat\r", nullptr, "     Plik już istnieje !", nullptr},
      {"a directory that isn't there", Ext(F6) + "brak\\x\r", nullptr, "        Nagranie niemożliwe !", nullptr},
      {"nothing typed", Ext(F6) + "\r", nullptr, "        Nagranie niemożliwe !", nullptr},
      // A read-only disk (injected: these tests may run as root, whom modes don't stop).
      {"a read-only disk", Ext(F6) + "nowy\r", "open:1:erofs", "      Dyskietka zaprotegowana !", nullptr},
      {"a directory the user may not write", Ext(F6) + "nowy\r", "open:1:eacces", "        Nagranie niemożliwe !",
       nullptr},
  };
  // These three block a new name in different ways: by the same spelling once raised to capitals,
  // by a name that differs only in case, which the host file system would let stand beside it, and
  // by a directory.
  PutFile("STARY.DAT", "#\r\nx\r\n");
  PutFile("inny.dat", "zostaje");
  MakeDir("KAT.DAT");
  for (const Case& c : cases) {
    RecordedTones().clear();
    SetFaultPlan(c.Fault);
    // Taken before the run, so that a refused name can be shown to leave nothing behind, not even
    // a half-made file.
    const std::vector<std::string> before = DirectoryNames(Dir);
    EXPECT_EQ(Open(c.Keys), -1) << c.What;
    SetFaultPlan(nullptr);
    if (c.Message) {
      EXPECT_EQ(Text(4, 35, 1), "┌") << c.What;
      EXPECT_EQ(Box(), Padded(c.Message, 40)) << c.What;
      EXPECT_EQ(RecordedTones(), (std::vector<Tone>{{500, 150}})) << c.What;
      EXPECT_EQ(DirectoryNames(Dir), before) << c.What;
    } else {
      // An empty result is not enough to tell the file exists; the DAT files are confirmed by the
      // listing at the end.
      EXPECT_EQ(File(c.Created), "") << c.What;
      EXPECT_TRUE(RecordedTones().empty()) << c.What;
      EXPECT_EQ(Box(), std::string(40, ' ')) << c.What;  // the listing drawn again, the box gone
    }
  }
  EXPECT_EQ(File("STARY.DAT"), "#\r\nx\r\n");
  EXPECT_EQ(File("inny.dat"), "zostaje");
  // Enter on an empty prompt must not turn the added extension into a file name.
  EXPECT_FALSE(Exists(".DAT"));
  // The new data file is listed, the text file is not.
  EXPECT_EQ(Open(""), -1);
  std::vector<std::string> names;
  for (int r = 1; r <= 8; ++r) names.push_back(ListName(r));
  // KAT.DAT stands first because it is a directory, whatever its extension.
  EXPECT_EQ(names, (std::vector<std::string>{"..", "KAT.DAT", "DANE.DAT", "inny.dat", "STARY.DAT", "żółW.DAT", "", ""}));
  // Root can write despite the mode bits, so this part would create the file instead of failing.
  if (!root) {  // where modes count, a real read-only directory
    MakeDir("ro");
    chmod((Dir + "/ro").c_str(), 0555);
    EXPECT_EQ(Open(Ext(F6) + "ro/nowy\r"), -1);
    EXPECT_EQ(Box(), Padded("        Nagranie niemożliwe !", 40));
    EXPECT_FALSE(Exists("ro/NOWY.DAT"));
    chmod((Dir + "/ro").c_str(), 0755);
  }
}

TEST_F(FileManagerTest, TheF6PromptAsksInYellowWithTheCursorShown) {
  // The keys end in the middle of the typing, which leaves the prompt on the screen to be read.
  EXPECT_EQ(Open(Ext(F6) + "ab"), -1);
  EXPECT_EQ(Box(), Padded(" Podaj nazwę pliku: ab", 40));
  EXPECT_EQ(ScreenAttr(5, 36), 0x0A);
  // The prompt takes 20 cells from column 36, so column 56 holds the first typed letter.
  EXPECT_EQ(ScreenAttr(5, 56), 0x0E);
  EXPECT_LE(Console.CursorStart, Console.CursorEnd);  // shown while typing
}

TEST_F(FileManagerTest, F7MakesADirectoryNamedUpToTheFirstDotOrBlank) {
  // The cases run in order and build on each other: the "NOWY" one fails because the first case
  // has made "nowy". Unlike F6, the name keeps its case. ".ukryty" is cut at its first character,
  // which leaves no name and ends in the failure box.
  struct Case {
    const char* What;
    std::string Keys;
    const char* Fault;
    const char* Made;  // nullptr: the failure box
  } cases[] = {
      {"a plain name", Ext(F7) + "nowy\r", nullptr, "nowy"},
      {"a name with a dot", Ext(F7) + "kat.log\r", nullptr, "kat"},
      {"a name with a blank", "Adwa slowa\r", nullptr, "dwa"},
      {"an existing name in another case", Ext(F7) + "NOWY\r", nullptr, nullptr},
      {"a name cut to nothing", Ext(F7) + ".ukryty\r", nullptr, nullptr},
      {"a directory the user may not write", Ext(F7) + "inny\r", "mkdir:1:eacces", nullptr},
  };
  for (const Case& c : cases) {
    RecordedTones().clear();
    SetFaultPlan(c.Fault);
    const std::vector<std::string> before = DirectoryNames(Dir);
    EXPECT_EQ(Open(c.Keys), -1) << c.What;
    SetFaultPlan(nullptr);
    if (c.Made) {
      struct stat st;
      EXPECT_TRUE(stat((Dir + "/" + c.Made).c_str(), &st) == 0 && S_ISDIR(st.st_mode)) << c.What;
      EXPECT_EQ(RecordedTones(), (std::vector<Tone>{{300, 150}})) << c.What;
    } else {
      EXPECT_EQ(Box(), Padded("   Utworzenie katalogu niemożliwe !", 40)) << c.What;
      // The first tone belongs to the prompt and sounds in the successful cases too; the second
      // comes with the failure box.
      EXPECT_EQ(RecordedTones(), (std::vector<Tone>{{300, 150}, {500, 150}})) << c.What;
      EXPECT_EQ(DirectoryNames(Dir), before) << c.What;
    }
  }
  EXPECT_EQ(Open(""), -1);
  EXPECT_EQ(ListName(2), "dwa");
  EXPECT_EQ(ListName(3), "kat");
  EXPECT_EQ(ListName(4), "nowy");
}

TEST_F(FileManagerTest, F7WithNothingTypedLeavesTheManagerToBeOpenedAfresh) {
  EXPECT_EQ(Open(Ext(F7)), -1);
  EXPECT_EQ(Box(), Padded(" Podaj nazwę katalogu: ", 40));
  const std::vector<std::string> before = DirectoryNames(Dir);
  // An empty name makes the manager return, unlike the failure box of a name cut to nothing; the
  // menu stays open, which tells the caller to run the manager again.
  EXPECT_EQ(Open(Ext(F7) + "\r"), -2);
  EXPECT_TRUE(Shell.MenuOpen);
  EXPECT_EQ(DirectoryNames(Dir), before);
}

TEST_F(FileManagerTest, DeletingRemovesExactlyTheEntryNamedInTheQuestion) {
  // A full and an empty directory, and links to a directory and to a file: rmdir refuses the
  // first, and removing a link must not reach its target.
  MakeDir("pelny");
  PutFile("pelny/A.DAT", "a");
  MakeDir("pusty");
  MakeDir("cel");
  PutFile("cel/B.DAT", "b");
  ASSERT_EQ(symlink("cel", (Dir + "/link").c_str()), 0);
  PutFile("DANE.DAT", "d");
  ASSERT_EQ(symlink("DANE.DAT", (Dir + "/LINK.DAT").c_str()), 0);
  PutFile("STARY.DAT", "s");
  // Listing: .. cel link pelny pusty DANE.DAT LINK.DAT STARY.DAT
  struct Case {
    // The order matters, since the downs are counted on a list that shrinks. STARY.DAT is first on
    // row 8; once LINK.DAT, link and pusty are gone it is on row 5, four downs from the top. In
    // the same way three downs reach pelny at first and pusty later.
    const char* What;
    std::string Keys;
    const char* Fault;
    const char* Gone;  // nullptr: nothing removed
    const char* Failure;
  } cases[] = {
      {"no keeps the file", Repeat(Down, 7) + Ext(F8) + "n", nullptr, nullptr, nullptr},
      {"an arrow keeps the file", Repeat(Down, 7) + Ext(Del) + Ext(Down), nullptr, nullptr, nullptr},
      {"a failing erase", Repeat(Down, 7) + "Bt", "unlink:1:eio", nullptr, "       Skasowanie niemożliwe !"},
      {"a directory that holds files", Repeat(Down, 3) + Ext(F8) + "t", nullptr, nullptr,
       "       Skasowanie niemożliwe !"},
      {"the link to a file, not the file", Repeat(Down, 6) + "St", nullptr, "LINK.DAT", nullptr},
      {"the link to a directory, not the directory", Repeat(Down, 2) + Ext(F8) + "T", nullptr, "link", nullptr},
      {"an empty directory", Repeat(Down, 3) + Ext(Del) + "t", nullptr, "pusty", nullptr},
      {"a file", Repeat(Down, 4) + Ext(F8) + "t", nullptr, "STARY.DAT", nullptr},
  };
  for (const Case& c : cases) {
    RecordedTones().clear();
    ResetConsole();
    EnterTextMode();
    Shell.MenuCursor[1] = 1;
    SetFaultPlan(c.Fault);
    std::vector<std::string> expected = DirectoryNames(Dir);
    // No entry has an empty name, so the empty string erases nothing when the case expects all
    // entries to stay.
    std::erase(expected, c.Gone ? c.Gone : "");
    EXPECT_EQ(Open(c.Keys), -1) << c.What;
    SetFaultPlan(nullptr);
    EXPECT_EQ(DirectoryNames(Dir), expected) << c.What;
    if (c.Failure) {
      EXPECT_EQ(Box(), Padded(c.Failure, 40)) << c.What;
      EXPECT_EQ(RecordedTones(), (std::vector<Tone>{{300, 150}, {500, 150}})) << c.What;
    } else {
      EXPECT_EQ(RecordedTones(), (std::vector<Tone>{{300, 150}})) << c.What;
      // After a deletion the list is read afresh and the highlight goes to row 1; a refusal leaves
      // it on row 8, where the seven downs had put it.
      EXPECT_EQ(MarkedRow(), c.Gone ? 1 : 8) << c.What;
    }
  }
  // The targets of both links and the content of the full directory are intact.
  EXPECT_EQ(File("DANE.DAT"), "d");
  EXPECT_EQ(File("cel/B.DAT"), "b");
  EXPECT_EQ(File("pelny/A.DAT"), "a");
}

TEST_F(FileManagerTest, TheDeleteQuestionNamesTheEntry) {
  PutFile("DANE.DAT", "");
  EXPECT_EQ(Open(Ext(Down) + Ext(F8)), -1);
  EXPECT_EQ(Box(), Padded(" Czy skasować DANE.DAT [Tak/Nie]?", 40));
  EXPECT_EQ(ScreenAttr(5, 37), 0x0C);
  // The question takes 14 cells before the name, so column 50 is the first letter of DANE.DAT and
  // column 60 is already in the [Tak/Nie] part.
  EXPECT_EQ(ScreenAttr(5, 50), 0x0F);
  EXPECT_EQ(ScreenAttr(5, 60), 0x0C);
  EXPECT_EQ(Text(4, 35, 1), "┌");
  EXPECT_EQ(ScreenAttr(4, 35), 0x0C);
}

TEST_F(FileManagerTest, LettersChangeDriveAndEachDriveKeepsItsDirectory) {
  const std::string d = ScratchDir("drive-d");
  ASSERT_EQ(mkdir((d + "/firma").c_str(), 0755), 0);
  WriteFileBytes(d + "/X.DAT", "");
  // A drive letter is mapped to a host directory through its environment variable. Letter E gets a
  // directory that does not exist, and X is left without a variable.
  setenv("VELTRAX_DRIVE_D", d.c_str(), 1);
  setenv("VELTRAX_DRIVE_E", (d + "/nie-ma").c_str(), 1);
  const std::string a = ScratchDir("drive-a");
  setenv("VELTRAX_DRIVE_A", a.c_str(), 1);
  unsetenv("VELTRAX_DRIVE_X");

  EXPECT_EQ(Open("d"), -1);
  EXPECT_EQ(HostCwd(), Real(d));
  EXPECT_EQ(Info(1), Padded(" Napęd:   D:", 40));
  EXPECT_EQ(Info(2), Padded(" Katalog: D:\\", 40));
  EXPECT_EQ(ListName(1), "firma");  // a drive's root has no ".."
  EXPECT_EQ(ListName(2), "X.DAT");
  // The highlight is on row 1, which is firma here because the root has no "..".
  EXPECT_EQ(Open("\r"), -1);
  EXPECT_EQ(Info(2), Padded(" Katalog: D:\\firma", 40));
  EXPECT_EQ(Open("c"), -1);  // back on C: where the run was on it
  EXPECT_EQ(HostCwd(), Real(Dir));
  EXPECT_EQ(Info(1), Padded(" Napęd:   C:", 40));
  EXPECT_EQ(Open("D"), -1);
  // Drive D returns to the directory it was left in, not to its root; the capital letter works
  // like the small one.
  EXPECT_EQ(HostCwd(), Real(d + "/firma"));

  // A letter that is no drive, and one mapped to a directory that isn't there.
  for (const char* key : {"x", "e"}) {
    RecordedTones().clear();
    EXPECT_EQ(Open(key), -1) << key;
    EXPECT_EQ(Box(), Padded("         Brak dysku lub stacji.", 40)) << key;
    EXPECT_EQ(RecordedTones(), (std::vector<Tone>{{500, 150}})) << key;
    // A failed change of drive leaves the working directory as it was.
    EXPECT_EQ(HostCwd(), Real(d + "/firma")) << key;
  }
  // Capital A is F7, whatever drive A: is; small a is the drive.
  RecordedTones().clear();
  EXPECT_EQ(Open("A"), -1);
  EXPECT_EQ(Box(), Padded(" Podaj nazwę katalogu: ", 40));
  EXPECT_EQ(Open("a"), -1);
  EXPECT_EQ(Info(1), Padded(" Napęd:   A:", 40));
  EXPECT_EQ(HostCwd(), Real(a));
  // Back to C: before the mappings are removed, so the run does not end on a drive whose letter no
  // longer leads anywhere.
  EXPECT_EQ(Open("c"), -1);
  // The environment belongs to the whole process, so a mapping left set would carry over into
  // later tests.
  unsetenv("VELTRAX_DRIVE_D");
  unsetenv("VELTRAX_DRIVE_E");
  unsetenv("VELTRAX_DRIVE_A");
}

TEST_F(FileManagerTest, ADirectoryRemovedMeanwhileListsNothingAndItsDriveLetterLeadsOut) {
  MakeDir("tymczasowy");
  // The process stands in the directory when it is removed: the host allows that, but from then on
  // getcwd fails and nothing can be created there.
  ASSERT_EQ(chdir((Dir + "/tymczasowy").c_str()), 0);
  ASSERT_EQ(rmdir((Dir + "/tymczasowy").c_str()), 0);
  EXPECT_EQ(Open(Ext(F6) + "nowy\r"), -1);
  EXPECT_EQ(Box(), Padded("        Nagranie niemożliwe !", 40));
  EXPECT_EQ(Open(""), -1);
  // Not even ".." is listed.
  EXPECT_EQ(ListName(1), "");
  EXPECT_EQ(Open("c"), -1);
  // Which directory the drive letter leads to is left open; it only has to exist and to list
  // something.
  EXPECT_FALSE(HostCwd().empty());
  EXPECT_EQ(Box(), std::string(40, ' '));
  EXPECT_NE(ListName(1), "");
}
