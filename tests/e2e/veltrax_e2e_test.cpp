// VELTRAX in a real terminal emulator, as a new user would see it.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "tests/support/tmux_session.h"

namespace {

// Twelve option digits, then the three VAT rates, one to a line. The first digit turns the title
// screen on. A fifth line, the printer's name, is added when the program saves at its exit.
const std::string DefaultConfig = "110011111100\r\n0\r\n7\r\n22\r\n";
// The defaults without the title screen, for the runs that are about something else.
const std::string NoTitleConfig = "010011111100\r\n0\r\n7\r\n22\r\n";

std::string Veltrax(const std::string& args = "") {
  return BinDir() + "/veltrax" + (args.empty() ? "" : " " + args);
}

// Rows count from 1, and a row past the end gives an empty string. The last row may lack its
// newline: the length is then huge and substr stops at the end of the text.
std::string Line(const std::string& screen, int row) {
  std::size_t at = 0;
  for (int r = 1; r < row && at != std::string::npos; ++r) {
    at = screen.find('\n', at);
    if (at != std::string::npos) ++at;
  }
  if (at == std::string::npos) return {};
  return screen.substr(at, screen.find('\n', at) - at);
}

// Which item of the bar is shown black on its colour: the SGR right before its text.
bool HighlightedAt(const TmuxSession& t, const std::string& text) {
  std::string screen = t.Capture(true);
  // Finds the first occurrence, and the blanks callers put round a name are part of the match.
  std::size_t at = screen.find(text);
  if (at == std::string::npos) return false;
  std::size_t esc = screen.rfind("\x1b[", at);
  // Runs from the last escape up to the text: "[30;47m" holds ";4" and counts as highlighted,
  // "[37m" doesn't. The text colour itself isn't tested.
  std::string sgr = screen.substr(esc, at - esc);
  // Black text on a coloured background: a background code 41-47, 100-107 or 48;2;...
  bool background = sgr.find("48;") != std::string::npos || sgr.find(";10") != std::string::npos ||
                    sgr.find("[10") != std::string::npos || sgr.find(";4") != std::string::npos ||
                    sgr.find("[4") != std::string::npos;
  return background;
}

// gtest makes a new fixture object for each test, so ScratchDir is called anew for each.
struct VeltraxE2E : ::testing::Test {
  std::string Dir = ScratchDir("e2e");
};

}  // namespace

TEST_F(VeltraxE2E, FirstStartCreatesTheConfigurationAndShowsTheBar) {
  TmuxSession t(Dir, Veltrax());
  ASSERT_TRUE(t.Started);
  ASSERT_TRUE(t.WaitFor("Naciśnij ENTER ..."));
  std::string screen = t.Capture();
  EXPECT_EQ(Line(screen, 1), "Brak pliku konfiguracyjnego.");
  EXPECT_EQ(Line(screen, 2), "Tworzę zbiór VELTRAX.CFG z domyślną konfiguracją.");
  EXPECT_EQ(Line(screen, 3), "");
  // Read before Enter is sent: the file must be there while the message is still waiting.
  EXPECT_EQ(ReadFileBytes(Dir + "/VELTRAX.CFG"), DefaultConfig);
  t.SendKeys({"Enter"});
  t.SendKeys({"Space", "Space"});  // the title screen's two pages (the defaults show it)
  ASSERT_TRUE(t.WaitFor("Koniec"));
  screen = t.Capture();
  // rfind from position 0 can match only at the start of the row, so this tests how the row
  // begins.
  EXPECT_EQ(Line(screen, 1).rfind("┌───", 0), 0u);
  std::string bar = Line(screen, 2);
  EXPECT_EQ(bar, "│  Pliki  Konfiguracja      Baza danych  Opcje  Faktura  Przelew      Koniec  │");
  EXPECT_EQ(t.Format("#{alternate_on}"), "1");
  EXPECT_TRUE(HighlightedAt(t, " Pliki "));
  EXPECT_FALSE(HighlightedAt(t, " Koniec "));

  t.SendKeys({"Escape", "Escape"});
  EXPECT_EQ(t.WaitForExit(), 0);
  // After the exit the terminal must be as before: normal screen, cursor shown, cursor keys out of
  // application mode.
  EXPECT_EQ(t.Format("#{alternate_on}"), "0");
  EXPECT_EQ(t.Format("#{cursor_flag}"), "1");
  EXPECT_EQ(t.Format("#{keypad_cursor_flag}"), "0");
  EXPECT_TRUE(t.WaitFor("VELTRAX 2.26"));
  EXPECT_EQ(ReadFileBytes(Dir + "/VELTRAX.CFG"), DefaultConfig + "STAR LC-20\r\n");
}

TEST_F(VeltraxE2E, TheBarAndItsSubmenusFollowTheKeys) {
  WriteFileBytes(Dir + "/VELTRAX.CFG", NoTitleConfig);
  TmuxSession t(Dir, Veltrax());
  ASSERT_TRUE(t.WaitFor("Koniec"));
  t.SendKeys({"Left"});
  ASSERT_TRUE(t.WaitFor("Koniec"));
  // "Koniec" is on the bar wherever the highlight is, so waiting for the text proves nothing; this
  // looks at the colours for up to 40 times 50 ms, 2 seconds.
  for (int i = 0; i < 40 && !HighlightedAt(t, " Koniec "); ++i) usleep(50000);
  EXPECT_TRUE(HighlightedAt(t, " Koniec "));
  t.SendKeys({"Right", "M"});  // wraps to Pliki, then M moves like the right arrow
  for (int i = 0; i < 40 && !HighlightedAt(t, " Konfiguracja "); ++i) usleep(50000);
  EXPECT_TRUE(HighlightedAt(t, " Konfiguracja "));
  t.SendKeys({"Down"});  // opens the item: its drop-down hangs under the bar
  ASSERT_TRUE(t.WaitFor("Plik konfiguracyjny:  VELTRAX.CFG"));
  EXPECT_NE(Line(t.Capture(), 12).find("└"), std::string::npos);
  t.SendKeys({"Right"});  // straight to the neighbour
  for (int i = 0; i < 40 && !HighlightedAt(t, " Baza danych "); ++i) usleep(50000);
  EXPECT_TRUE(HighlightedAt(t, " Baza danych "));
  // With a drop-down open, one Esc closes just that. The next line waits until its bottom corner
  // has gone from row 11.
  t.SendKeys({"Escape"});
  for (int i = 0; i < 40 && Line(t.Capture(), 11).find("└") != std::string::npos; ++i) usleep(50000);
  t.SendKeys({"Escape", "Right", "Escape", "Right"});  // the arrow disarmed the first Esc
  for (int i = 0; i < 40 && !HighlightedAt(t, " Faktura "); ++i) usleep(50000);
  // Two moves to the right from Baza danych pass Opcje and end here. Both arrows counted, and the
  // two Escs, not being next to each other, didn't end the program.
  EXPECT_TRUE(HighlightedAt(t, " Faktura "));
  EXPECT_TRUE(t.Alive());
  t.SendKeys({"Escape", "Escape"});
  EXPECT_EQ(t.WaitForExit(), 0);
}

TEST_F(VeltraxE2E, UsageTextAndOtherSwitches) {
  WriteFileBytes(Dir + "/VELTRAX.CFG", NoTitleConfig);
  int code = -1;
  // With /dev/null as its input the program gets no key, so the usage text has to end by itself.
  std::string out = RunCapture("cd '" + Dir + "' && " + Veltrax("/h") + " </dev/null", &code);
  EXPECT_EQ(code, 0);
  EXPECT_EQ(out,
            "Veltrax (wersja 2.26)\n\nWpisanie VELTRAX [/?|/H] wyświetla tę stronę.\n\n"
            "Składnia:  VELTRAX [nazwa[.DAT]]\n\n"
            "              nazwa[.DAT] - dane z pliku nazwa.dat bedą wgrane automatycznie\n\n\n");
  // A switch it doesn't know is no error: the bar comes up as usual.
  TmuxSession t(Dir, Veltrax("/x"));
  EXPECT_TRUE(t.WaitFor("Koniec"));
}

TEST_F(VeltraxE2E, DamagedConfigurationsEndWithTheirMessage) {
  // The damage is a blank after the option digits, a percent sign after a rate, and a fifth line
  // with a printer name that isn't accepted, which has its own message.
  const struct {
    std::string Bytes, FirstLine;
  } cases[] = {
      {"110011111100 \r\n0\r\n7\r\n22\r\n",
       "Uszkodzony plik konfiguracyjny. Skasuj VELTRAX.CFG i ponownie uruchom program."},
      {"110011111100\r\n0\r\n7%\r\n22\r\n",
       "Uszkodzony plik konfiguracyjny. Skasuj VELTRAX.CFG i ponownie uruchom program."},
      {"110011111100\r\n0\r\n7\r\n22\r\nepson lx-300\r\n",
       "Plik konfiguracyjny powinien zawierać nazwę drukarki:"},
  };
  for (const auto& c : cases) {
    WriteFileBytes(Dir + "/VELTRAX.CFG", c.Bytes);
    TmuxSession t(Dir, Veltrax());
    EXPECT_EQ(t.WaitForExit(), 1);
    EXPECT_EQ(Line(t.Capture(), 1), c.FirstLine);
    EXPECT_EQ(t.Format("#{alternate_on}"), "0");
    // The damaged file must stay byte for byte as it was, not be replaced by the defaults.
    EXPECT_EQ(ReadFileBytes(Dir + "/VELTRAX.CFG"), c.Bytes);
  }
}

TEST_F(VeltraxE2E, AnUnwritableDirectoryGetsTheRunTimeErrorReport) {
  if (geteuid() == 0) {
    // root writes anywhere: a directory that isn't one stands in for it.
    std::string file = Dir + "/VELTRAX.CFG";
    ASSERT_EQ(mkdir(file.c_str(), 0755), 0);
  } else {
    chmod(Dir.c_str(), 0555);
  }
  TmuxSession t(Dir, Veltrax());
  // The exit code is the number that the report shows.
  EXPECT_EQ(t.WaitForExit(), 5);
  EXPECT_TRUE(t.WaitFor("Runtime error 5"));
  EXPECT_EQ(t.Format("#{alternate_on}"), "0");
  // Gives the write permission back, without which the files in the directory can't be removed.
  // The checks above are EXPECTs, so a failed one still gets here.
  chmod(Dir.c_str(), 0755);
}

TEST_F(VeltraxE2E, ASignalPutsTheTerminalBack) {
  WriteFileBytes(Dir + "/VELTRAX.CFG", NoTitleConfig);
  for (const char* signal : {"TERM", "HUP", "INT", "QUIT"}) {
    TmuxSession t(Dir, Veltrax());
    ASSERT_TRUE(t.WaitFor("Koniec"));
    EXPECT_EQ(t.Format("#{alternate_on}"), "1");
    // -P picks the children of the pane's first process, so the signal goes to the program and not
    // to that process.
    RunCapture(std::string("pkill -") + signal + " -P " + t.Format("#{pane_pid}"));
    EXPECT_NE(t.WaitForExit(), 0) << signal;
    EXPECT_EQ(t.Format("#{alternate_on}"), "0") << signal;
    EXPECT_EQ(t.Format("#{cursor_flag}"), "1") << signal;
    // An ordinary exit would have added the printer line, so an unchanged file shows that the save
    // was left out.
    EXPECT_EQ(ReadFileBytes(Dir + "/VELTRAX.CFG"), NoTitleConfig) << "nothing saved";
  }
}

TEST_F(VeltraxE2E, ATooSmallTerminalGetsAMessageUntilItGrows) {
  WriteFileBytes(Dir + "/VELTRAX.CFG", NoTitleConfig);
  // Ten columns and five rows short of the 80 x 25 that the message asks for.
  TmuxSession t(Dir, Veltrax(), 70, 20);
  ASSERT_TRUE(t.WaitFor("80 x 25"));
  EXPECT_EQ(t.Capture().find("Koniec"), std::string::npos);
  // Exactly the size asked for must do, and the program goes on without a restart.
  t.Resize(80, 25);
  EXPECT_TRUE(t.WaitFor("Koniec"));
  t.SendKeys({"Escape", "Escape"});
  EXPECT_EQ(t.WaitForExit(), 0);
}

TEST_F(VeltraxE2E, AConfigurationOrDataFileThatIsNoRegularFileNeverHoldsTheStartUp) {
  const std::string damaged = "Uszkodzony plik konfiguracyjny. Skasuj VELTRAX.CFG i ponownie uruchom program.";
  const std::string badData = "Próba uruchomienia programu do sortowania nie powiodła się.";
  const struct {
    const char* What;
    std::string Make, Args, FirstLine;
  } cases[] = {
      {"configuration FIFO", "mkfifo VELTRAX.CFG", "", damaged},
      {"configuration linked to /dev/zero", "ln -s /dev/zero VELTRAX.CFG", "", damaged},
      {"data FIFO", "mkfifo RURA.DAT", "RURA", badData},
      {"data linked to /dev/zero", "ln -s /dev/zero ZERO.DAT", "ZERO", badData},
  };
  for (const auto& c : cases) {
    // A directory for each case, so that one case's special files don't get in the way of the
    // next.
    std::string dir = ScratchDir("e2e-special");
    // The configuration cases make VELTRAX.CFG themselves, and mkfifo and ln fail if the name is
    // taken.
    if (c.FirstLine == badData) WriteFileBytes(dir + "/VELTRAX.CFG", NoTitleConfig);
    RunCapture("cd '" + dir + "' && " + c.Make);
    TmuxSession t(dir, Veltrax(c.Args));
    // Opening a FIFO to read can block until a writer comes, and /dev/zero has no end; the limit
    // of 5 seconds turns either into a failure.
    EXPECT_EQ(t.WaitForExit(5000), 1) << c.What;
    EXPECT_EQ(Line(t.Capture(), 1), c.FirstLine) << c.What;
    EXPECT_EQ(t.Format("#{alternate_on}"), "0") << c.What;
  }
}

TEST_F(VeltraxE2E, WithoutATerminalItSaysSoAndEnds) {
  WriteFileBytes(Dir + "/VELTRAX.CFG", NoTitleConfig);
  int code = -1;
  // setsid starts a session without a controlling terminal, so /dev/tty can't be opened either; -w
  // waits and passes on the exit code. The order of the redirections matters: stderr takes the
  // captured output first, then stdout is dropped.
  std::string out = RunCapture("cd '" + Dir + "' && timeout 10 setsid -w " + Veltrax("DANE.DAT") +
                                   " </dev/null 2>&1 >/dev/null",
                               &code);
  EXPECT_EQ(code, 1);
  EXPECT_NE(out.find("brak terminala"), std::string::npos) << out;
  EXPECT_EQ(ReadFileBytes(Dir + "/VELTRAX.CFG"), NoTitleConfig);
}

TEST_F(VeltraxE2E, KeysThatEndEndTheProgramAsAHangUpWould) {
  WriteFileBytes(Dir + "/VELTRAX.CFG", NoTitleConfig);
  {
    // Keys from a pipe that ends at once: the terminal is put back, nothing saved.
    TmuxSession t(Dir, "(sleep 0.3; printf '\\r') | " + Veltrax() + "; echo rc=$?; sleep 30");
    // The code is that of the pipeline's last command, the program. The sleep after it keeps the
    // pane there for the questions that follow.
    ASSERT_TRUE(t.WaitFor("rc=1")) << t.Capture();
    EXPECT_EQ(t.Format("#{alternate_on}"), "0");
    EXPECT_EQ(t.Format("#{cursor_flag}"), "1");
    EXPECT_EQ(ReadFileBytes(Dir + "/VELTRAX.CFG"), NoTitleConfig);
  }
  // A terminal that goes away while hang-ups are ignored, as under nohup.
  WriteFileBytes(Dir + "/run.sh", "trap '' HUP\n" + Veltrax() + " </dev/tty &\necho $! > pid\nwait $!\necho $? > rc\n");
  {
    // The script runs the program in the background, where sh would give it /dev/null as input,
    // hence its </dev/tty. It writes the process number and exit code to files, which can still be
    // read when the pane is gone.
    TmuxSession t(Dir, "sh run.sh");
    ASSERT_TRUE(t.WaitFor("Koniec"));
  }  // the terminal is gone
  const bool ended = WaitForFileBytes(Dir + "/rc", "1\n", 5000);
  // A program that didn't end would go on running without a terminal after the test.
  if (!ended) RunCapture("kill -9 $(cat '" + Dir + "/pid')");
  EXPECT_TRUE(ended);
  EXPECT_EQ(ReadFileBytes(Dir + "/VELTRAX.CFG"), NoTitleConfig);
}

TEST_F(VeltraxE2E, AStrippedInstallPassesItsSelfCheckAndAChangedFileIsCaught) {
  const std::string prefix = ScratchDir("install");
  int code = -1;
  RunCapture("cmake --install '" + BinDir() + "/..' --prefix '" + prefix + "' --strip >/dev/null 2>&1", &code);
  ASSERT_EQ(code, 0);
  const std::string installed = prefix + "/bin/veltrax";
  const std::string bytes = ReadFileBytes(installed);
  // A smaller file shows that the strip took place; otherwise the test would try the same program
  // twice.
  ASSERT_LT(bytes.size(), ReadFileBytes(BinDir() + "/veltrax").size()) << "stripped";
  WriteFileBytes(Dir + "/VELTRAX.CFG", NoTitleConfig);
  const std::string warning = "Program mógł zostać zmieniony, np. przez wirusa.";
  for (const std::string& program : {installed, BinDir() + "/veltrax"}) {
    TmuxSession t(Dir, program);
    ASSERT_TRUE(t.WaitFor("Koniec")) << program << "\n" << t.Capture();
    EXPECT_EQ(t.Capture().find(warning), std::string::npos) << program;
  }
  // A byte added after its end, and a letter of one of its texts changed.
  std::string patched = bytes;
  const std::size_t text = patched.find("Veltrax (wersja ");
  ASSERT_NE(text, std::string::npos);
  // Changes one letter and keeps the length, while the other changed copy is one byte longer: the
  // self-check has to notice both.
  patched[text] = 'W';
  for (const std::string& changed : {bytes + '\0', patched}) {
    const std::string program = Dir + "/veltrax";
    WriteFileBytes(program, changed);
    // The copy was written as plain data and needs the execute permission to be started.
    chmod(program.c_str(), 0755);
    TmuxSession t(Dir, program);
    ASSERT_TRUE(t.WaitFor("Przerwać pracę programu? (T/N)")) << t.Capture();
    EXPECT_NE(t.Capture().find(warning), std::string::npos);
    // Answers yes to the question whether to stop, which is an ordinary end with code 0.
    t.SendText("t");
    EXPECT_EQ(t.WaitForExit(), 0);
  }
}

TEST_F(VeltraxE2E, OptionsAndRatesSavedAreKeptAndTheShellComesBackToTheEndMenu) {
  WriteFileBytes(Dir + "/VELTRAX.CFG", NoTitleConfig);
  // Fixes the shell and its prompt, so that the test can wait for a known text whatever the user's
  // own settings are.
  const std::string veltrax = "env -u COMSPEC SHELL=/bin/sh PS1='powloka> ' " + Veltrax();
  {
    TmuxSession t(Dir, veltrax);
    ASSERT_TRUE(t.WaitFor("Koniec"));
    // Three steps from Pliki lead to Opcje, and Down opens it.
    t.SendKeys({"Right", "Right", "Right", "Down"});
    ASSERT_TRUE(t.WaitFor("Zachowaj ustawienia w VELTRAX.CFG"));
    // Option 3 on, option 10 (save at exit) off, the first rate up and the second down.
    t.SendKeys({"Down", "Down", "Enter"});
    ASSERT_TRUE(t.WaitFor("[x]  Drukuj także do pliku WYDRUK"));
    // Seven steps from option 3 to option 10; three more, below, lead past option 12 to the rates.
    t.SendKeys({"Down", "Down", "Down", "Down", "Down", "Down", "Down", "Enter"});
    ASSERT_TRUE(t.WaitFor("[ ]  Zachowaj ustawienia przy wyjściu"));
    t.SendKeys({"Down", "Down", "Down", "Enter"});
    ASSERT_TRUE(t.WaitFor("Stawki podatku VAT:   0   7   22"));
    // Up makes the first rate 1 from 0, Right goes to the second, Down makes it 6 from 7, and
    // Enter takes them over.
    t.SendKeys({"Up", "Right", "Down", "Enter"});
    ASSERT_TRUE(t.WaitFor("Stawki podatku VAT:  1%  6%  22%"));
    t.SendKeys({"Down", "Enter"});
    // Against the starting file the third digit went from 0 to 1 and the tenth from 1 to 0.
    const std::string saved = "011011111000\r\n1\r\n6\r\n22\r\nSTAR LC-20\r\n";
    EXPECT_TRUE(WaitForFileBytes(Dir + "/VELTRAX.CFG", saved));
    // The first Esc closes the drop-down, the other two end the program.
    t.SendKeys({"Escape", "Escape", "Escape"});
    EXPECT_EQ(t.WaitForExit(), 0);
    EXPECT_EQ(ReadFileBytes(Dir + "/VELTRAX.CFG"), saved) << "nothing written at the exit";
  }
  TmuxSession t(Dir, veltrax);
  ASSERT_TRUE(t.WaitFor("Koniec"));
  t.SendKeys({"Right", "Right", "Right", "Down"});
  ASSERT_TRUE(t.WaitFor("Stawki podatku VAT:  1%  6%  22%"));
  EXPECT_NE(t.Capture().find("[x]  Drukuj także do pliku WYDRUK"), std::string::npos);
  EXPECT_NE(t.Capture().find("[ ]  Zachowaj ustawienia przy wyjściu"), std::string::npos);

  // The end menu's " System ": the shell on the normal screen, a command, Ctrl-C and a
  // stopped job there, exit, and the end menu back.
  t.SendKeys({"Escape", "Left", "Left", "Left", "Left", "Down"});
  ASSERT_TRUE(t.WaitFor(" KONIEC "));
  t.SendKeys({"Down", "Enter"});
  ASSERT_TRUE(t.WaitFor("powloka>")) << t.Capture();
  std::string screen = t.Capture();
  EXPECT_NE(screen.find("VELTRAX 2.26\n\nWywołany został /bin/sh.\nPowrót do programu przez wpisanie exit."),
            std::string::npos)
      << screen;
  EXPECT_EQ(t.Format("#{alternate_on}"), "0");
  const auto type = [&t](const std::string& line) {
    t.SendText(line);
    t.SendKeys({"Enter"});
  };
  // The terminal's foreground job runs the command: the keys of the terminal reach it.
  const auto foregroundIs = [&t](const std::string& command) {
    // Asks for up to 200 times 25 ms, 5 seconds. A control key sent before the command is in the
    // foreground would reach the shell instead.
    for (int i = 0; i < 200 && t.Format("#{pane_current_command}") != command; ++i) usleep(25000);
    return t.Format("#{pane_current_command}") == command;
  };
  // The sum makes the output differ from the typed line, so 42 can come only from a command that
  // ran. pwd shows that the shell started in the program's directory.
  type("echo wynik-$((6*7)); pwd");
  ASSERT_TRUE(t.WaitFor("wynik-42\n" + Dir));
  type("sleep 30");
  ASSERT_TRUE(foregroundIs("sleep"));
  t.SendKeys({"C-c"});
  type("echo po-przerwaniu");
  // The newline in front matches the line printed, not the typed one, where "echo " comes before
  // the word.
  ASSERT_TRUE(t.WaitFor("\npo-przerwaniu")) << t.Capture();
  type("sleep 30");
  ASSERT_TRUE(foregroundIs("sleep"));
  t.SendKeys({"C-z"});
  ASSERT_TRUE(t.WaitFor("Stopped")) << t.Capture();
  type("fg");
  ASSERT_TRUE(foregroundIs("sleep"));
  t.SendKeys({"C-c"});
  type("echo po-zadaniu");
  ASSERT_TRUE(t.WaitFor("\npo-zadaniu")) << t.Capture();
  type("exit");
  // The menu comes back with the highlight on KONIEC, though the shell was called from the item
  // below it.
  for (int i = 0; i < 100 && !HighlightedAt(t, " KONIEC "); ++i) usleep(50000);
  EXPECT_TRUE(HighlightedAt(t, " KONIEC ")) << t.Capture();
  screen = t.Capture();
  EXPECT_EQ(Line(screen, 2), "│  Pliki  Konfiguracja      Baza danych  Opcje  Faktura  Przelew      Koniec  │");
  EXPECT_EQ(t.Format("#{alternate_on}"), "1");
  // The shell's text belongs to the normal screen and must not show through on the program's own.
  EXPECT_EQ(screen.find("powloka"), std::string::npos);
  t.SendKeys({"Enter"});
  EXPECT_EQ(t.WaitForExit(), 0);
}
