// VELTRAX's graphics screens in a real terminal emulator: the picture drawn in coloured
// symbol cells (tmux has no pixels), and the text screen back afterwards.
#include <gtest/gtest.h>
#include <unistd.h>

#include <functional>

#include "tests/support/tmux_session.h"

namespace {

const std::string DefaultConfig = "110011111100\r\n0\r\n7\r\n22\r\n";
const std::string NoTitleConfig = "010011111100\r\n0\r\n7\r\n22\r\n";

// The SGR colour codes of 16-colour cells (tmux's capture writes them as it got them).
bool Shows(const std::string& screen, const std::string& sgr) { return screen.find("[" + sgr + "m") != std::string::npos ||
                                                                        screen.find(";" + sgr + "m") != std::string::npos; }

bool WaitUntil(const std::function<bool()>& condition, int timeoutMs = 15000) {
  for (int waited = 0; waited < timeoutMs; waited += 50) {
    if (condition()) return true;
    usleep(50000);
  }
  return condition();
}

struct GraphicsE2E : ::testing::Test {
  std::string Dir = ScratchDir("graphics-e2e");
};

}  // namespace

TEST_F(GraphicsE2E, TheTitleShowsAtStartUpUntilTwoKeys) {
  WriteFileBytes(Dir + "/VELTRAX.CFG", DefaultConfig);
  TmuxSession t(Dir, BinDir() + "/veltrax");
  ASSERT_TRUE(t.Started);
  // Page 1: the light-blue disc (bright blue cells), no text screen.
  ASSERT_TRUE(WaitUntil([&] { return Shows(t.Capture(true), "104"); })) << t.Capture(true);
  EXPECT_EQ(t.Capture().find("Koniec"), std::string::npos);
  EXPECT_EQ(t.Format("#{alternate_on}"), "1");
  t.SendKeys({"Space"});
  // Page 2: white text on black, the disc gone.
  ASSERT_TRUE(WaitUntil([&] {
    std::string s = t.Capture(true);
    return !Shows(s, "104") && !Shows(s, "94") && Shows(s, "97");
  })) << t.Capture(true);
  t.SendKeys({"Space"});
  ASSERT_TRUE(t.WaitFor("Koniec"));
  EXPECT_FALSE(Shows(t.Capture(true), "104"));
  t.SendKeys({"Escape", "Escape"});
  EXPECT_EQ(t.WaitForExit(), 0);
}

// The saver's minute passes twenty times as fast: libfaketime speeds up the clocks, the
// steady one included (the saver's minute is on it), and the program's timed waits.
TEST_F(GraphicsE2E, TheSaverComesAfterAnIdleMinuteAndAKeyBringsTheScreenBack) {
  const std::string fastClock = FastClockPrefix("2001-12-24 10:00:00", 20);
  ASSERT_FALSE(fastClock.empty()) << "libfaketime is missing (make deps)";
  WriteFileBytes(Dir + "/VELTRAX.CFG", NoTitleConfig);
  TmuxSession t(Dir, "env " + fastClock + BinDir() + "/veltrax");
  ASSERT_TRUE(t.WaitFor("Koniec"));
  const std::string bar = t.Capture(true);
  // The clock in dark grey (bright black cells), nothing else in colour.
  ASSERT_TRUE(WaitUntil([&] {
    std::string s = t.Capture(true);
    return s.find("Koniec") == std::string::npos && Shows(s, "90");
  })) << t.Capture(true);
  const std::string clock = t.Capture(true);
  for (const char* other : {"91", "92", "93", "94", "95", "96", "97", "31", "32", "33", "34", "35", "36", "37"})
    EXPECT_FALSE(Shows(clock, other)) << other;
  EXPECT_EQ(t.Format("#{alternate_on}"), "1");
  // "M" moves the bar's highlight like the right arrow, but the key that ends the saver
  // is dropped: the bar comes back exactly as it was.
  t.SendText("M");
  ASSERT_TRUE(t.WaitFor("Koniec"));
  EXPECT_TRUE(WaitUntil([&] { return t.Capture(true) == bar; }, 3000)) << t.Capture(true);
  t.SendKeys({"Escape", "Escape"});
  EXPECT_EQ(t.WaitForExit(), 0);
}

TEST_F(GraphicsE2E, WithoutAGraphicsAdapterTheTitleIsOnlyABeep) {
  WriteFileBytes(Dir + "/VELTRAX.CFG", DefaultConfig);
  for (const char* term : {"dumb", "vt100"}) {  // no colours at all
    TmuxSession t(Dir, std::string("env TERM=") + term + " " + BinDir() + "/veltrax");
    ASSERT_TRUE(t.WaitFor("Koniec")) << term;
    EXPECT_EQ(t.Format("#{window_bell_flag}"), "1") << term;
    t.SendKeys({"Escape", "Escape"});
    EXPECT_EQ(t.WaitForExit(), 0) << term;
  }
}

TEST_F(GraphicsE2E, WithoutATerminalTheTitleIsSkipped) {
  WriteFileBytes(Dir + "/VELTRAX.CFG", DefaultConfig);
  int code = -1;
  // No controlling terminal (a new session), keys from a pipe: Esc twice on the bar.
  const std::string out =
      RunCapture("cd '" + Dir + "' && printf '\\033\\033' | setsid " + BinDir() + "/veltrax", &code);
  EXPECT_EQ(code, 0);
  EXPECT_NE(out.find("Koniec"), std::string::npos);
  EXPECT_EQ(out.substr(out.size() - 14), "\nVELTRAX 2.26\n");
}

TEST_F(GraphicsE2E, ThePictureFollowsAResizeAndASignalPutsTheTerminalBack) {
  WriteFileBytes(Dir + "/VELTRAX.CFG", DefaultConfig);
  TmuxSession t(Dir, BinDir() + "/veltrax");
  // The lowest row of the disc: two thirds down the picture, which fills the height.
  auto lowestBlueRow = [&] {
    const std::string s = t.Capture(true);
    int row = 0, lowest = 0;
    for (std::size_t at = 0; at < s.size(); at = s.find('\n', at) + 1) {
      ++row;
      const std::string line = s.substr(at, s.find('\n', at) - at);
      if (Shows(line, "104")) lowest = row;
      if (s.find('\n', at) == std::string::npos) break;
    }
    return lowest;
  };
  ASSERT_TRUE(WaitUntil([&] { return lowestBlueRow() > 0; }));
  EXPECT_LE(lowestBlueRow(), 18);
  t.Resize(100, 40);
  EXPECT_TRUE(WaitUntil([&] { return lowestBlueRow() >= 25; })) << lowestBlueRow();
  RunCapture("pkill -TERM -P " + t.Format("#{pane_pid}"));
  EXPECT_NE(t.WaitForExit(), 0);
  EXPECT_EQ(t.Format("#{alternate_on}"), "0");
  EXPECT_EQ(t.Format("#{cursor_flag}"), "1");
}
