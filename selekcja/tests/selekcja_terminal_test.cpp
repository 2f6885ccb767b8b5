// SELEKCJA in a real terminal emulator (tmux): the keys as a terminal sends them, the
// colours it shows, the framed window drawn onto a screen that is already there, and a
// kill while it waits.
#include <gtest/gtest.h>

#include <signal.h>

#include <cstdlib>
#include <sstream>

#include "selekcja/tests/sample_records.h"
#include "tests/support/scratch_files.h"
#include "tests/support/tmux_session.h"

namespace {

std::string Program() { return BinDir() + "/selekcja"; }

std::vector<std::string> ScreenLines(const std::string& capture) {
  std::vector<std::string> lines;
  std::istringstream in(capture);
  for (std::string l; std::getline(in, l);) lines.push_back(l);
  lines.resize(25);
  return lines;
}

// Row r of the pattern the shell prints before the program draws over it.
std::string PatternRow(int r) {
  char head[8];
  std::snprintf(head, sizeof head, "R%02d-", r);
  return head + std::string("abcdefghijklmnopqrstuvwxyz0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789xyz");
}

// A shell script that fills the screen with the pattern and then runs the command.
void WritePatternScript(const std::string& dir, const std::string& command) {
  std::string script = "clear\ni=1\nwhile [ $i -le 24 ]; do printf 'R%02d-%s\\n' $i "
                       "abcdefghijklmnopqrstuvwxyz0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789xyz;"
                       " i=$((i+1)); done\n"
                       "printf 'R25-%s' abcdefghijklmnopqrstuvwxyz0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789xyz\n" +
                       command + "\n";
  WriteFileBytes(dir + "/pattern.sh", script);
}

// Outside the frame every cell still shows the pattern.
void ExpectPatternAroundFrame(const std::string& capture) {
  std::vector<std::string> lines = ScreenLines(capture);
  for (int r = 1; r <= 25; ++r) {
    const std::string want = PatternRow(r);
    const std::string& got = lines[static_cast<std::size_t>(r - 1)];
    if (r < 13 || r > 21) {
      EXPECT_EQ(got, want) << "row " << r << "\n" << capture;
    } else {
      EXPECT_EQ(got.substr(0, 2), want.substr(0, 2)) << "row " << r;
      // Columns 77 to 79 of the pattern: the last bytes of the row.
      EXPECT_EQ(got.substr(got.size() - 3), want.substr(76, 3)) << "row " << r;
    }
  }
}

TEST(SelekcjaInTerminal, KeysFromTheKeyboardAndColouredLines) {
  std::string dir = ScratchDir("selekcja-tmux");
  WriteFileBytes(dir + "/VELTRAX.DAT", Records({1, 2, 3}));
  TmuxSession tmux(dir, Program() + " veltrax; echo KONIEC $?; sleep 30");
  ASSERT_TRUE(tmux.Started);
  ASSERT_TRUE(tmux.WaitFor("Esc - zachowaj pozostałe")) << tmux.Capture();
  std::string coloured = tmux.Capture(true);
  EXPECT_NE(coloured.find("\x1b[93m  1. Sprzedawca (#):"), std::string::npos) << coloured;
  EXPECT_NE(coloured.find("\x1b[92m  Nazwa: Sprzedawca Sp. z o.o."), std::string::npos) << coloured;
  EXPECT_NE(coloured.find("\x1b[97m  Del\x1b[39m - skasuj rekord, \x1b[97mEnter, Space"), std::string::npos)
      << coloured;
  tmux.SendKeys({"DC"});
  ASSERT_TRUE(tmux.WaitFor("2. Nabywca (@):")) << tmux.Capture();
  tmux.SendKeys({"Space"});
  ASSERT_TRUE(tmux.WaitFor("ostatni zapis")) << tmux.Capture();
  EXPECT_NE(tmux.Capture(true).find("\x1b[91mostatni zapis"), std::string::npos);
  tmux.SendKeys({"Enter"});
  ASSERT_TRUE(tmux.WaitFor("KONIEC 0")) << tmux.Capture();
  EXPECT_EQ(ReadFileBytes(dir + "/VELTRAX.DAT"), Records({2, 3}));
  EXPECT_EQ(ReadFileBytes(dir + "/VELTRAX.bak"), Records({1, 2, 3}));
}

TEST(SelekcjaInTerminal, WindowIsDrawnOntoTheShownScreenAndScrollsInsideTheFrame) {
  std::string dir = ScratchDir("selekcja-tmux");
  WriteFileBytes(dir + "/VELTRAX.DAT", Records({1, 2, 3}));
  WritePatternScript(dir, Program() + " VELTRAX.DAT /w; echo $? > status; sleep 30");
  TmuxSession tmux(dir, "sh pattern.sh");
  ASSERT_TRUE(tmux.Started);
  ASSERT_TRUE(tmux.WaitFor("1. Sprzedawca (#):")) << tmux.Capture();
  std::string screen = tmux.Capture();
  ExpectPatternAroundFrame(screen);
  std::vector<std::string> lines = ScreenLines(screen);
  EXPECT_EQ(lines[12].substr(2, 3), "┌");
  EXPECT_EQ(lines[13], "R1│  1. Sprzedawca (#):" + std::string(52, ' ') + "│xyz");
  EXPECT_NE(lines[19].find("│  Del - skasuj rekord, Enter, Space - dalej"), std::string::npos);
  EXPECT_EQ(screen.find("Ilość"), std::string::npos);  // no counts in the window
  EXPECT_EQ(tmux.Format("#{alternate_on}"), "0");
  EXPECT_EQ(tmux.Format("#{cursor_flag}"), "0");

  tmux.SendKeys({"DC"});
  ASSERT_TRUE(tmux.WaitFor("2. Nabywca (@):")) << tmux.Capture();
  screen = tmux.Capture();
  ExpectPatternAroundFrame(screen);
  lines = ScreenLines(screen);
  EXPECT_EQ(lines[13], "R1│  2. Nabywca (@):" + std::string(55, ' ') + "│xyz");
  EXPECT_EQ(screen.find("Sprzedawca"), std::string::npos);  // scrolled out of the window

  tmux.SendKeys({"Enter"});
  ASSERT_TRUE(tmux.WaitFor("ostatni zapis")) << tmux.Capture();
  tmux.SendKeys({"Escape"});
  EXPECT_TRUE(WaitForFileBytes(dir + "/status", "0\n"));
  ExpectPatternAroundFrame(tmux.Capture());
  EXPECT_EQ(tmux.Format("#{cursor_flag}"), "1");  // the cursor is back after the run
  // On the line below the frame, where the shell's prompt goes.
  EXPECT_EQ(tmux.Format("#{cursor_y} #{cursor_x}"), "21 0");
  EXPECT_EQ(ReadFileBytes(dir + "/VELTRAX.DAT"), Records({2, 3}));
}

TEST(SelekcjaInTerminal, KilledWhileWaitingForAKeyTheDataFileIsIntact) {
  std::string dir = ScratchDir("selekcja-tmux");
  const std::string before = Records({1, 2, 3, 4, 5});
  WriteFileBytes(dir + "/VELTRAX.DAT", before);
  TmuxSession tmux(dir, Program() + " VELTRAX.DAT; echo STATUS $?; sleep 30");
  ASSERT_TRUE(tmux.Started);
  ASSERT_TRUE(tmux.WaitFor("1. Sprzedawca")) << tmux.Capture();
  tmux.SendKeys({"DC"});
  ASSERT_TRUE(tmux.WaitFor("2. Nabywca")) << tmux.Capture();
  tmux.SendKeys({"DC"});
  ASSERT_TRUE(tmux.WaitFor("3. Towar")) << tmux.Capture();
  // The program is the one child of the pane's shell.
  std::string shell = tmux.Format("#{pane_pid}");
  int pid = std::atoi(RunCapture("pgrep -P " + shell + " -x selekcja").c_str());
  ASSERT_GT(pid, 0);
  ASSERT_EQ(kill(pid, SIGKILL), 0);
  EXPECT_TRUE(tmux.WaitFor("STATUS 137")) << tmux.Capture();
  EXPECT_EQ(ReadFileBytes(dir + "/VELTRAX.DAT"), before);
  EXPECT_FALSE(FileExists(dir + "/VELTRAX.bak"));
}

}  // namespace
