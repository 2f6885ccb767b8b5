// What the console needs from a display: the terminal (terminal/) for the programs,
// the headless backend (headless.h) for tests.
#pragma once
#include <cstdint>
#include <deque>
#include <optional>
#include <string_view>

struct ConsoleState;
struct Framebuffer;

enum class ScreenMode {
  Line,    // teletype output at the terminal's cursor (start-up texts, tool output)
  Full,    // the program owns the whole screen (alternate screen)
  Shared,  // drawing onto a screen another program shows: only written cells are sent
};

struct ScreenBackend {
  virtual ~ScreenBackend() = default;
  // Switches between the modes; Full takes the alternate screen, raw keys, hidden
  // terminal cursor handling; Line gives the normal screen back.
  virtual void SetMode(ScreenMode mode) = 0;
  // Shows the cell array: only the cells that changed since the last call (in Shared
  // mode only cells the program wrote), the cursor and its shape.
  virtual void Present(ConsoleState& console) = 0;
  // Line mode: Mazovia text at the terminal's cursor, in the colours of attr
  // (colours only where the output is a terminal).
  virtual void WriteLine(std::string_view mazovia, uint8_t attr) = 0;
  // Waits for keys until the deadline on the clock's steady scale (nullopt: no
  // deadline) and appends them to keys as DOS delivers them (0 + scan code for
  // extended keys). Returns false when the deadline passed without a key.
  virtual bool WaitForKeys(std::deque<uint8_t>& keys, std::optional<int64_t> deadlineMs) = 0;
  // True once no key can come any more (a pipe at its end, a terminal that hung up).
  virtual bool KeyInputEnded() const = 0;
  // False when no key can come from anywhere (no terminal, no pipe or file of keys).
  virtual bool HasKeyboard() const = 0;
  virtual void Bell() = 0;
  // Before and after a child program that uses the terminal itself. With shareScreen the
  // child draws onto the screen shown now (the program repaints it all afterwards).
  virtual void SuspendForChild(bool shareScreen) = 0;
  virtual void ResumeAfterChild() = 0;
  // A child in a process group of its own (an interactive shell) gets the terminal's
  // foreground, and the program's group takes it back when the child ends or stops.
  virtual void HandTerminalTo(int processGroup) = 0;
  virtual void TakeTerminalBack() = 0;
  // Graphics: the 640 x 480 picture in place of the text screen. False when this display
  // can't show a picture (there is no graphics adapter); nothing changes then.
  virtual bool StartGraphics() = 0;
  // Shows the picture; its Changed bounds what changed since it was last shown.
  virtual void PresentGraphics(const Framebuffer& picture) = 0;
  // Back to the text screen, whose next Present sends every cell.
  virtual void EndGraphics() = 0;
  // Puts the terminal back as it was found; safe to call from any exit path.
  virtual void Restore() = 0;
};

ScreenBackend* ActiveScreenBackend();
void SetScreenBackend(ScreenBackend* backend);
