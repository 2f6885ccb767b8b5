// A display for tests: no terminal, a script of keys and pauses, the fake clock, and
// the cell array read back with ScreenText / ScreenAttr.
#pragma once
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/clock.h"
#include "platform/graphics/framebuffer.h"
#include "platform/screen_backend.h"

// Thrown when a program waits for a key after the script has run out (tests catch it:
// the screen is then read as the program left it).
struct ScriptExhausted {};
// Thrown instead of ending the process while a headless test runs.
struct ProgramEnded {
  int Code = 0;
};

struct HeadlessBackend : ScreenBackend {
  struct Step {
    std::string Keys;    // delivered together
    int64_t PauseMs = 0;  // or: this much time passes without a key
  };
  std::deque<Step> Script;
  FakeClock Clock;
  std::string LineOutput;  // everything written in line mode (Mazovia bytes)
  int Presents = 0;
  int Bells = 0;
  int ChildRuns = 0;
  bool InputEnds = false;   // the keys end with the script instead of ending the test
  bool Keyboard = true;     // false: as if started without a terminal or keys on the input
  // Once the script has run out, waits with a deadline may pass this much fake time
  // before the run counts as stuck (ScriptExhausted), so a timed loop can't hang a test.
  int64_t IdleLimitMs = 120000;
  // Graphics: without an adapter by default, like a terminal that can't show pictures.
  bool GraphicsAvailable = false;
  bool GraphicsOn = false;
  int GraphicsStarts = 0;
  std::vector<int64_t> FrameTimesMs;       // the fake clock's time of each picture shown
  std::unique_ptr<Framebuffer> LastFrame;  // the picture as last shown

  HeadlessBackend();   // installs itself, its clock and the exit hook
  ~HeadlessBackend() override;  // puts the real ones back

  // Keys as DOS delivers them: "\r", "\x1b", Ext(77) for an arrow, plain letters.
  void Keys(std::string_view keys) { Script.push_back({std::string(keys), 0}); }
  void Pause(int64_t ms) { Script.push_back({{}, ms}); }
  static std::string Ext(uint8_t scanCode) { return std::string(1, '\0') + static_cast<char>(scanCode); }

  void SetMode(ScreenMode) override {}
  void Present(ConsoleState&) override { ++Presents; }
  void WriteLine(std::string_view mazovia, uint8_t) override { LineOutput.append(mazovia); }
  bool WaitForKeys(std::deque<uint8_t>& keys, std::optional<int64_t> deadlineMs) override;
  bool KeyInputEnded() const override { return InputEnds && Script.empty(); }
  bool HasKeyboard() const override { return Keyboard; }
  void Bell() override { ++Bells; }
  void SuspendForChild(bool) override { ++ChildRuns; }
  void ResumeAfterChild() override {}
  void HandTerminalTo(int) override {}
  void TakeTerminalBack() override {}
  bool StartGraphics() override;
  void PresentGraphics(const Framebuffer& picture) override;
  void EndGraphics() override { GraphicsOn = false; }
  void Restore() override {}

 private:
  std::optional<int64_t> ScriptEndedAtMs;
};

// Screen rows as UTF-8 text (for messages of failed tests and golden screens).
std::string ScreenRowUtf8(int row);
std::string ScreenDumpUtf8();
