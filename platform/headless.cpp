/*
 * Stands in for the display, clock and process exit while a test runs. Constructing the backend
 * installs all three hooks and destroying it clears them, so it must outlive the code under test.
 * Waiting never sleeps: WaitForKeys consumes the script and moves the fake clock.
 */
#include "platform/headless.h"

#include "platform/codepage.h"
#include "platform/console.h"
#include "platform/dos.h"

namespace {
[[noreturn]] void ThrowEnded(int code) { throw ProgramEnded{code}; }
}  // namespace

HeadlessBackend::HeadlessBackend() {
  Clock.Set(2026, 12, 31, 10, 20, 30);
  SetClockSource(&Clock);
  SetScreenBackend(this);
  SetExitHook(&ThrowEnded);
}

HeadlessBackend::~HeadlessBackend() {
  SetClockSource(nullptr);
  SetScreenBackend(nullptr);
  SetExitHook(nullptr);
}

bool HeadlessBackend::StartGraphics() {
  if (!GraphicsAvailable) return false;
  GraphicsOn = true;
  ++GraphicsStarts;
  return true;
}

void HeadlessBackend::PresentGraphics(const Framebuffer& picture) {
  if (!LastFrame) LastFrame = std::make_unique<Framebuffer>();
  *LastFrame = picture;
  FrameTimesMs.push_back(Clock.Ms);
}

bool HeadlessBackend::WaitForKeys(std::deque<uint8_t>& keys, std::optional<int64_t> deadlineMs) {
  bool pollOnly = deadlineMs && *deadlineMs <= Clock.Ms;
  if (!Script.empty()) ScriptEndedAtMs.reset();
  while (!Script.empty()) {
    Step& s = Script.front();
    if (!s.Keys.empty()) {
      for (char c : s.Keys) keys.push_back(static_cast<uint8_t>(c));
      Script.pop_front();
      return true;
    }
    if (pollOnly) return false;
    // A pause that outlasts the deadline is split: with 500 ms of pause and a deadline 200 ms
    // away, the clock moves 200 and 300 stay for the next wait.
    if (deadlineMs && Clock.Ms + s.PauseMs > *deadlineMs) {
      s.PauseMs -= *deadlineMs - Clock.Ms;
      Clock.Ms = *deadlineMs;
      return false;
    }
    Clock.Ms += s.PauseMs;
    Script.pop_front();
  }
  if (pollOnly || InputEnds) return false;
  if (!ScriptEndedAtMs) ScriptEndedAtMs = Clock.Ms;
  // The idle limit runs from the first wait after the script ended, not from each wait: at 120000
  // ms, 120 waits of 1000 ms pass and the next one throws.
  if (deadlineMs && *deadlineMs - *ScriptEndedAtMs <= IdleLimitMs) {
    Clock.Ms = *deadlineMs;
    return false;
  }
  throw ScriptExhausted{};
}

std::string ScreenRowUtf8(int row) {
  std::string out;
  for (int x = 1; x <= ScreenColumns; ++x) AppendGlyphUtf8(out, Console.Cells[row - 1][x - 1].Char);
  return out;
}

std::string ScreenDumpUtf8() {
  std::string out;
  for (int y = 1; y <= ScreenRows; ++y) out += ScreenRowUtf8(y) + "\n";
  return out;
}
