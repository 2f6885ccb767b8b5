// The backend in a real process: line output and keys through pipes, and the same
// program in a terminal emulator.
#include <gtest/gtest.h>

#include <unistd.h>

#include <string>

#include "tests/support/tmux_session.h"

namespace {

std::string Demo() { return BinDir() + "/terminal_demo"; }

// True once the pane's terminal is in the program's raw mode (the program waits for keys).
bool WaitForRawMode(const TmuxSession& tmux) {
  std::string tty = tmux.Format("#{pane_tty}");
  // Asks from outside, through the pane's tty, every 20 ms for about five seconds. "-icanon" in
  // the output of stty means that line editing is off and keys arrive one by one.
  for (int waited = 0; waited < 5000; waited += 20) {
    if (RunCapture("stty -a -F " + tty).find("-icanon") != std::string::npos) return true;
    usleep(20000);
  }
  return false;
}

TEST(LineMode, PipesCarryPlainTextAndKeys) {
  struct Case {
    std::string Input, Expected;
  } cases[] = {
      // Enter as a pipe's line end; an arrow; the last Esc ends.
      {"a\\n\\033[A\\033", "klawisz 97\nklawisz 13\nklawisz 0,72\nklawisz 27\n"},
      // The pipe ends before Esc: no more keys reads as Esc.
      {"q", "klawisz 113\n"},
      {"", "klawisz 27\n"},
      {"\\305\\274q", "klawisz 167\nklawisz 113\n"},
  };
  for (const Case& c : cases) {
    int code = -1;
    // The shell's printf turns \n, \033 and the octal codes into bytes. \305\274 is ż in UTF-8 and
    // comes out as 167, its code in the program's code page. The exit code is that of the demo,
    // the last command of the pipe.
    std::string out = RunCapture("printf '" + c.Input + "' | " + Demo() + " line", &code);
    EXPECT_EQ(code, 0);
    // No escapes when standard output is not a terminal.
    EXPECT_EQ(out, "Zażółć gęślą jaźń\ngotowy\n" + c.Expected) << c.Input;
  }
}

TEST(LineMode, ColourAndKeysInATerminalAndTheModesBackAfterwards) {
  std::string dir = ScratchDir("term-line");
  // stty -g prints all modes as one line, so comparing the two files shows whether the demo put
  // back everything. COLORTERM is unset so that a value from outside can't switch the colours to
  // 24-bit, which the search for "\x1b[93m" would miss.
  TmuxSession tmux(dir, "unset COLORTERM; stty -g > before; " + Demo() +
                             " line; stty -g > after; echo done");
  ASSERT_TRUE(tmux.Started);
  ASSERT_TRUE(tmux.WaitFor("gotowy"));
  std::string coloured = tmux.Capture(true);
  EXPECT_NE(coloured.find("Zażółć"), std::string::npos);
  EXPECT_NE(coloured.find("\x1b[93m"), std::string::npos) << coloured;  // yellow
  // Each key's line is awaited before the next key is sent, so a failure points at one key.
  tmux.SendKeys({"Right"});
  ASSERT_TRUE(tmux.WaitFor("klawisz 0,77"));
  tmux.SendText("ż");
  ASSERT_TRUE(tmux.WaitFor("klawisz 167"));
  tmux.SendKeys({"Enter"});
  ASSERT_TRUE(tmux.WaitFor("klawisz 13"));
  tmux.SendKeys({"Escape"});
  ASSERT_TRUE(tmux.WaitFor("done"));
  EXPECT_EQ(ReadFileBytes(dir + "/before"), ReadFileBytes(dir + "/after"));
}

TEST(LineMode, EscapeBytesInATextAreShownNotObeyed) {
  // In a pipe the Esc byte goes out unchanged; od shows it as octal 033, and tr squeezes od's
  // padding to single spaces.
  EXPECT_EQ(RunCapture(Demo() + " escape | od -An -c | tr -s ' '"), " p r z e d 033 [ 2 J p o \\n\n");
  std::string dir = ScratchDir("term-esc");
  TmuxSession tmux(dir, "echo widoczny; " + Demo() + " escape; echo rc=$?");
  ASSERT_TRUE(tmux.Started);
  ASSERT_TRUE(tmux.WaitFor("rc=0"));
  std::string screen = tmux.Capture();
  // Obeyed, the sequence would clear the screen and "widoczny" would be gone. Instead the Esc
  // appears as the arrow glyph and the rest as plain text.
  EXPECT_NE(screen.find("widoczny\nprzed←[2Jpo\nrc=0"), std::string::npos) << screen;
}

TEST(LineMode, KilledInAKeyWaitLeavesTheTerminalAsFound) {
  for (const char* signal : {"TERM", "HUP", "INT", "QUIT"}) {
    std::string dir = ScratchDir("term-kill");
    // sh writes its own pid and then becomes the demo through exec, so the number in the file is
    // the demo's. The outer shell lives on and notes the modes after the kill.
    TmuxSession tmux(dir, "stty -g > before; sh -c 'echo $$ > pid; exec " + Demo() +
                              " line'; stty -g > after; echo done");
    ASSERT_TRUE(tmux.Started);
    ASSERT_TRUE(tmux.WaitFor("gotowy"));
    // The signal must find the terminal already changed; sent earlier, the test would pass with
    // nothing to restore.
    ASSERT_TRUE(WaitForRawMode(tmux));
    RunCapture(std::string("kill -") + signal + " $(cat " + dir + "/pid)");
    ASSERT_TRUE(tmux.WaitFor("done")) << signal;
    EXPECT_EQ(ReadFileBytes(dir + "/before"), ReadFileBytes(dir + "/after")) << signal;
  }
}

// The terminal's modes that the program changes, as tmux reports them.
std::string PaneModes(const TmuxSession& tmux) {
  // Alternate screen, visible cursor, automatic wrap and application cursor keys, each 0 or 1, in
  // one string that is compared whole with the two constants below.
  return tmux.Format("alt=#{alternate_on} cursor=#{cursor_flag} wrap=#{wrap_flag} "
                     "cursorkeys=#{keypad_cursor_flag}");
}
const std::string NormalModes = "alt=0 cursor=1 wrap=1 cursorkeys=0";
// What a full-screen program sets: the alternate screen, no cursor, no wrap at the right edge, and
// arrow keys in their application form.
const std::string ScreenModes = "alt=1 cursor=0 wrap=0 cursorkeys=1";

// The program and tmux work at their own pace, so the modes are polled for about five seconds.
// Callers print PaneModes on failure to show where the terminal got stuck.
bool WaitForModes(const TmuxSession& tmux, const std::string& modes) {
  for (int waited = 0; waited < 5000; waited += 20) {
    if (PaneModes(tmux) == modes) return true;
    usleep(20000);
  }
  return false;
}

// The demo in tmux with its terminal modes noted before and after, and its pid.
struct DemoSession {
  // Declared before Tmux because members are initialised in this order and Tmux's command needs
  // the directory.
  std::string Dir = ScratchDir("term-full");
  TmuxSession Tmux;
  // "start" leaves a line on the normal screen, by which a test can tell that this screen came
  // back. rc= shows the demo's exit status and that it has ended.
  DemoSession(const std::string& mode, int columns = 80, int rows = 25)
      : Tmux(Dir,
             "unset COLORTERM; echo start; stty -g > before; sh -c 'echo $$ > pid; exec " +
                 Demo() + " " + mode + "'; echo rc=$?; stty -g > after",
             columns, rows) {}
  std::string Pid() const { return ReadFileBytes(Dir + "/pid"); }
  void Signal(const char* name) const { RunCapture(std::string("kill -") + name + " " + Pid()); }
  bool ModesAsFound() const {
    return Tmux.WaitFor("rc=") && !ReadFileBytes(Dir + "/after").empty() &&
           ReadFileBytes(Dir + "/before") == ReadFileBytes(Dir + "/after");
  }
};

TEST(FullScreen, DrawsBoxesAndPolishLettersTakesKeysAndGivesTheScreenBack) {
  DemoSession demo("full");
  ASSERT_TRUE(demo.Tmux.Started);
  ASSERT_TRUE(demo.Tmux.WaitFor("Naciśnij dwa klawisze"));
  std::string screen = demo.Tmux.Capture();
  EXPECT_NE(screen.find("┌──────"), std::string::npos) << screen;
  EXPECT_NE(screen.find("┘"), std::string::npos) << screen;
  EXPECT_NE(screen.find("│ Zażółć gęślą jaźń ĄĆĘŁŃÓŚŹŻ"), std::string::npos) << screen;
  EXPECT_EQ(screen.find("start"), std::string::npos) << "the alternate screen is clear";
  EXPECT_EQ(demo.Tmux.Format("#{alternate_on} #{cursor_flag}"), "1 0");
  std::string coloured = demo.Tmux.Capture(true);
  // 102 is the bright green background in the 16-colour form; the test with COLORTERM expects the
  // same bar as 48;2;85;255;85.
  EXPECT_NE(coloured.find("102m pasek "), std::string::npos) << coloured;  // on light green
  // The demo shows the first two keys and ends on a third: here right, ą (134 in the code page),
  // then Enter.
  demo.Tmux.SendKeys({"Right"});
  demo.Tmux.SendText("ą");
  ASSERT_TRUE(demo.Tmux.WaitFor("klawisze 0,77 134"));
  demo.Tmux.SendKeys({"Enter"});
  ASSERT_TRUE(demo.Tmux.WaitFor("rc=0"));
  screen = demo.Tmux.Capture();
  // The line before the demo and its closing line stand next to each other: all it drew in between
  // was on the alternate screen and went with it.
  EXPECT_NE(screen.find("start\nkoniec 0,77 134\nrc=0"), std::string::npos) << screen;
  EXPECT_EQ(screen.find("Zażółć"), std::string::npos) << screen;
  EXPECT_EQ(PaneModes(demo.Tmux), NormalModes);
  EXPECT_TRUE(demo.ModesAsFound());
}

TEST(FullScreen, TrueColourGetsTheExactPalette) {
  std::string dir = ScratchDir("term-rgb");
  // Set for the demo alone. The search strings below hold the palette's exact values, 48;2 for a
  // background and 38;2 for a foreground.
  TmuxSession tmux(dir, "COLORTERM=truecolor " + Demo() + " full");
  ASSERT_TRUE(tmux.Started);
  ASSERT_TRUE(tmux.WaitFor("pasek"));
  std::string coloured = tmux.Capture(true);
  EXPECT_NE(coloured.find("48;2;85;255;85m pasek "), std::string::npos) << coloured;
  EXPECT_NE(coloured.find("38;2;255;255;85m"), std::string::npos) << coloured;  // yellow
}

// A shell reports a program ended by signal n as 128 + n: TERM is 15, so 143; abort raises signal
// 6, so 134; a segmentation fault is 11, so 139. The demo must therefore restore the terminal and
// still end with the signal's status, not with an ordinary exit code.
TEST(FullScreen, SignalsAndFaultsRestoreTheTerminal) {
  struct Case {
    const char* Mode;
    const char* Signal;  // nullptr: a key makes the program abort
    const char* Status;
  } cases[] = {
      {"full", "TERM", "rc=143"}, {"full", "HUP", "rc=129"}, {"full", "INT", "rc=130"},
      {"full", "QUIT", "rc=131"}, {"full", "SEGV", "rc=139"}, {"abort", nullptr, "rc=134"},
      {"overflow", nullptr, "rc=139"},
      // The other signals whose default ends the program.
      {"full", "USR1", "rc=138"}, {"full", "USR2", "rc=140"}, {"full", "ALRM", "rc=142"},
      {"full", "XCPU", "rc=152"}, {"full", "XFSZ", "rc=153"}, {"full", "VTALRM", "rc=154"},
      {"full", "PROF", "rc=155"}, {"full", "TRAP", "rc=133"}, {"full", "SYS", "rc=159"},
  };
  for (const Case& c : cases) {
    DemoSession demo(c.Mode);
    ASSERT_TRUE(demo.Tmux.Started);
    // Both the screen modes and raw input must be in place before the signal, otherwise there
    // would be little to restore and the check would prove nothing.
    ASSERT_TRUE(WaitForModes(demo.Tmux, ScreenModes)) << PaneModes(demo.Tmux);
    ASSERT_TRUE(WaitForRawMode(demo.Tmux));
    if (c.Signal) demo.Signal(c.Signal);
    else demo.Tmux.SendKeys({"Enter"});
    ASSERT_TRUE(demo.Tmux.WaitFor(c.Status)) << c.Mode << " " << (c.Signal ? c.Signal : "") << "\n"
                                             << demo.Tmux.Capture();
    EXPECT_EQ(PaneModes(demo.Tmux), NormalModes) << c.Status;
    EXPECT_TRUE(demo.ModesAsFound()) << c.Status;
  }
}

TEST(FullScreen, StopGivesTheTerminalBackAndContinueRepaints) {
  DemoSession demo("full");
  ASSERT_TRUE(demo.Tmux.Started);
  ASSERT_TRUE(demo.Tmux.WaitFor("Naciśnij dwa klawisze"));
  ASSERT_TRUE(WaitForRawMode(demo.Tmux));
  demo.Signal("TSTP");
  // While the program is stopped the terminal belongs to whoever started it, so the normal modes
  // must be back before it sleeps.
  ASSERT_TRUE(WaitForModes(demo.Tmux, NormalModes)) << PaneModes(demo.Tmux);
  demo.Signal("CONT");
  ASSERT_TRUE(WaitForModes(demo.Tmux, ScreenModes));
  // The full text is expected again after the return to the alternate screen, so the program has
  // to paint everything and not just what changed.
  ASSERT_TRUE(demo.Tmux.WaitFor("Naciśnij dwa klawisze")) << demo.Tmux.Capture();
  EXPECT_NE(demo.Tmux.Capture().find("│ Zażółć"), std::string::npos);
  demo.Tmux.SendText("ab");  // raw again: the keys arrive one by one, without Enter
  ASSERT_TRUE(demo.Tmux.WaitFor("klawisze 97 98"));
  demo.Tmux.SendText("c");
  EXPECT_TRUE(demo.ModesAsFound());
}

TEST(FullScreen, InTheBackgroundItWaitsStoppedAndInTheForegroundItRepaints) {
  std::string dir = ScratchDir("term-job");
  // An interactive bash is needed for its job control: Ctrl-Z, bg and fg. Without startup files
  // its prompt is the fixed text that the test waits for.
  TmuxSession tmux(dir, "unset COLORTERM; PS1='gotowy:' exec bash --norc --noprofile -i");
  ASSERT_TRUE(tmux.Started);
  ASSERT_TRUE(tmux.WaitFor("gotowy:"));
  tmux.SendText(Demo() + " full");
  tmux.SendKeys({"Enter"});
  ASSERT_TRUE(tmux.WaitFor("Naciśnij dwa klawisze"));
  ASSERT_TRUE(WaitForRawMode(tmux));
  tmux.SendKeys({"C-z"});
  ASSERT_TRUE(WaitForModes(tmux, NormalModes)) << PaneModes(tmux);
  ASSERT_TRUE(tmux.WaitFor("Stopped"));
  // Put in the background it leaves the terminal to the shell and stops again.
  tmux.SendText("bg");
  tmux.SendKeys({"Enter"});
  bool stoppedAgain = false;
  // Each round types "jobs -l" again and waits up to 300 ms, for at most 20 rounds. "Stopped (tty
  // output)" is bash's wording for a job stopped by SIGTTOU, that is, for touching the terminal
  // from the background.
  for (int i = 0; i < 20 && !stoppedAgain; ++i) {  // the shell notices the stop in its own time
    tmux.SendText("jobs -l");
    tmux.SendKeys({"Enter"});
    stoppedAgain = tmux.WaitFor("Stopped (tty output)", 300);
  }
  ASSERT_TRUE(stoppedAgain) << tmux.Capture();
  // The attempt from the background must have changed neither the modes nor the text on the
  // shell's screen.
  EXPECT_EQ(PaneModes(tmux), NormalModes);
  EXPECT_EQ(tmux.Capture().find("Zażółć"), std::string::npos) << tmux.Capture();
  // Back in the foreground it takes the terminal and paints its whole screen.
  tmux.SendText("fg");
  tmux.SendKeys({"Enter"});
  ASSERT_TRUE(WaitForModes(tmux, ScreenModes)) << PaneModes(tmux);
  ASSERT_TRUE(tmux.WaitFor("│ Zażółć gęślą jaźń")) << tmux.Capture();
  EXPECT_NE(tmux.Capture().find("Naciśnij dwa klawisze"), std::string::npos);
  // The typed shell commands are on the normal screen, so finding one here would mean that the
  // demo painted over it without switching.
  EXPECT_EQ(tmux.Capture().find("jobs -l"), std::string::npos) << tmux.Capture();
  ASSERT_TRUE(WaitForRawMode(tmux));
  // a and b are the two keys shown as 97 and 98, and c ends the demo.
  tmux.SendText("abc");
  ASSERT_TRUE(tmux.WaitFor("koniec 97 98"));
  EXPECT_EQ(PaneModes(tmux), NormalModes);
}

// 60 x 20 is below the 80 x 25 that the message asks for. The demo has to stay alive, notice the
// new size by itself and replace the message with its screen; the keys afterwards show that it
// still works.
TEST(FullScreen, TooSmallTerminalShowsAMessageUntilItGrows) {
  DemoSession demo("full", 60, 20);
  ASSERT_TRUE(demo.Tmux.Started);
  ASSERT_TRUE(demo.Tmux.WaitFor("Okno terminala jest za małe:"));
  EXPECT_NE(demo.Tmux.Capture().find("potrzeba 80 x 25 znaków."), std::string::npos);
  EXPECT_EQ(demo.Tmux.Capture().find("Zażółć"), std::string::npos);
  demo.Tmux.Resize(80, 25);
  ASSERT_TRUE(demo.Tmux.WaitFor("│ Zażółć gęślą jaźń")) << demo.Tmux.Capture();
  EXPECT_EQ(demo.Tmux.Capture().find("za małe"), std::string::npos);
  demo.Tmux.SendText("xyz");
  EXPECT_TRUE(demo.ModesAsFound());
}

// Keys drive the demo through its stages: x ends the child that shares the screen, y leads on to a
// child that gets the terminal to itself, Escape ends that one, and z ends the program. Each stage
// is recognised by its text before the next key is sent.
TEST(SharedScreen, ChildDrawsOverTheScreenAndTheProgramTakesItBack) {
  DemoSession demo("parent");
  ASSERT_TRUE(demo.Tmux.Started);
  // The child draws onto the program's screen: both are seen, nothing was cleared.
  ASSERT_TRUE(demo.Tmux.WaitFor("wspólny ekran"));
  std::string screen = demo.Tmux.Capture();
  EXPECT_NE(screen.find("rodzic"), std::string::npos) << screen;
  EXPECT_NE(screen.find("┌─────"), std::string::npos) << screen;
  EXPECT_EQ(demo.Tmux.Format("#{alternate_on}"), "1");
  demo.Tmux.SendText("x");
  // Back in the program: its own screen again, the child's box gone.
  ASSERT_TRUE(demo.Tmux.WaitFor("po wspólnym"));
  screen = demo.Tmux.Capture();
  // The program must repaint over the child's box from what it knows of its own screen, since the
  // child drew on the same alternate screen.
  EXPECT_EQ(screen.find("wspólny ekran"), std::string::npos) << screen;
  EXPECT_EQ(PaneModes(demo.Tmux), ScreenModes);
  demo.Tmux.SendText("y");
  // A child with the terminal gets the normal screen in its normal modes.
  ASSERT_TRUE(demo.Tmux.WaitFor("gotowy"));
  // The second child starts on the normal screen. When it has ended, the program must enter the
  // alternate screen again and show its own text.
  EXPECT_EQ(demo.Tmux.Format("#{alternate_on}"), "0");
  demo.Tmux.SendKeys({"Escape"});
  ASSERT_TRUE(demo.Tmux.WaitFor("po terminalu"));
  screen = demo.Tmux.Capture();
  EXPECT_NE(screen.find("rodzic"), std::string::npos) << screen;
  EXPECT_EQ(PaneModes(demo.Tmux), ScreenModes);
  demo.Tmux.SendText("z");
  EXPECT_TRUE(demo.ModesAsFound());
  EXPECT_EQ(PaneModes(demo.Tmux), NormalModes);
}

// Run without a parent there is no alternate screen to join, so the box goes over the shell's text
// and stays after the exit, with the older line still readable.
TEST(SharedScreen, DrawsOntoTheNormalScreenAndLeavesItAsDrawn) {
  std::string dir = ScratchDir("term-shared");
  TmuxSession tmux(dir, "echo poprzedni tekst; " + Demo() + " shared; echo rc=$?");
  ASSERT_TRUE(tmux.Started);
  ASSERT_TRUE(tmux.WaitFor("wspólny ekran"));
  EXPECT_EQ(tmux.Format("#{alternate_on}"), "0");
  EXPECT_NE(tmux.Capture().find("poprzedni tekst"), std::string::npos);
  tmux.SendText("q");
  ASSERT_TRUE(tmux.WaitFor("rc=0"));
  std::string screen = tmux.Capture();
  EXPECT_NE(screen.find("wspólny ekran"), std::string::npos) << screen;
  EXPECT_NE(screen.find("poprzedni tekst"), std::string::npos) << screen;
  EXPECT_EQ(PaneModes(tmux), NormalModes);
}

}  // namespace
