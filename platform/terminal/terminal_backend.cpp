#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "platform/clock.h"
#include "platform/codepage.h"
#include "platform/console.h"
#include "platform/dos.h"
#include "platform/speaker.h"
#include "platform/terminal/colours.h"
#include "platform/terminal/key_decoder.h"
#include "platform/terminal/picture.h"
#include "platform/terminal/renderer.h"
#include "platform/terminal/terminal.h"
#include "platform/terminal/terminfo.h"
#include "platform/terminal/tty.h"

namespace {

// Modes our screen sets and the restore takes back: colours, cursor, auto-wrap (off, so
// that the last cell of the screen never scrolls it).
constexpr std::string_view ScreenModesOn = "\x1b[?7l";
constexpr std::string_view ScreenModesOff = "\x1b[0m\x1b[?25h\x1b[?7h";
constexpr std::string_view ClearScreen = "\x1b[0m\x1b[2J";

PicturePresenter* Presenter = nullptr;

struct TerminalBackend : ScreenBackend {
  TerminalInfo Info;
  PaletteMode Palette = PaletteMode::Ansi8;
  KeyDecoder Decoder;
  bool KeysEnded = false;
  ScreenMode Mode = ScreenMode::Line;
  RendererState Renderer;
  ConsoleState* Shown = nullptr;  // the console last presented, for repaints from here
  bool TooSmall = false;
  bool ChildShares = false;
  bool GraphicsOn = false;
  ScreenMode GraphicsFrom = ScreenMode::Line;
  const Framebuffer* Picture = nullptr;  // the picture last presented, for repaints from here

  TerminalBackend() {
    Info = LoadTerminalInfo(Tty.TermFd >= 0 ? Tty.TermFd : 1);
    std::optional<std::string> colorterm = GetEnv("COLORTERM");
    Palette = ChoosePaletteMode(colorterm ? *colorterm : "", Info.Colours);
    Decoder.Sequences = Info.Keys;
    std::optional<std::string> escDelay = GetEnv("ESCDELAY");
    Decoder.EscDelayMs = EscDelayFromEnv(escDelay ? escDelay->c_str() : nullptr);
    Decoder.LineFeedIsEnter = !Tty.KeysFromTerminal;
    Renderer.BackColourErase = Info.BackColourErase;
  }

  void Send(std::string_view bytes) { WriteAll(Tty.ScreenFd, bytes.data(), bytes.size()); }

  std::string EnterBytes(ScreenMode mode) const {
    std::string s;
    if (mode == ScreenMode::Full) s += Info.EnterAltScreen;
    s += Info.KeypadTransmit;
    s += ScreenModesOn;
    if (mode == ScreenMode::Full) s += ClearScreen;
    return s;
  }

  std::string LeaveBytes(ScreenMode mode) const {
    std::string s(ScreenModesOff);
    s += Info.KeypadLocal;
    if (mode == ScreenMode::Full) s += Info.LeaveAltScreen;
    return s;
  }

  void TakeScreen(ScreenMode mode) {
    std::string enter = EnterBytes(mode);
    SetScreenBytes(LeaveBytes(mode), enter);
    Tty.WantScreen = 1;
    Tty.ScreenActive = 1;
    Send(enter);
    EnterRawMode();
  }

  void GiveScreenBack() {
    if (Tty.ScreenActive) Send(std::string_view(Tty.RestoreBytes, Tty.RestoreLength));
    Tty.ScreenActive = 0;
    Tty.WantScreen = 0;
    LeaveRawMode();
  }

  void SetMode(ScreenMode mode) override {
    std::fflush(stdout);
    if (mode == Mode) return;
    if (Mode != ScreenMode::Line) GiveScreenBack();
    Mode = mode;
    TooSmall = false;
    if (mode == ScreenMode::Line) return;
    TakeScreen(mode);
    if (mode == ScreenMode::Shared) StartSharedScreen(Renderer);
    CheckSize(false);
  }

  // The terminal's size decides between the screen and the message. A new size may have
  // moved or dropped what the terminal showed, so the screen is sent again whole.
  void CheckSize(bool repaint) {
    if (GraphicsOn) {
      // A picture fits any size: it is drawn again for the new one.
      BeginPicture();
      if (repaint && Picture) Send(Presenter->Frame(*Picture));
      return;
    }
    winsize ws{};
    bool small = ioctl(Tty.ScreenFd, TIOCGWINSZ, &ws) == 0 && ws.ws_col > 0 && ws.ws_row > 0 &&
                 (ws.ws_col < ScreenColumns || ws.ws_row < ScreenRows);
    ForgetTerminal(Renderer);
    if (small) {
      Send(RenderTooSmall(ws.ws_col, ws.ws_row));
      TooSmall = true;
      return;
    }
    // The message covered the whole terminal; a full screen owns it anyway.
    if (TooSmall || (repaint && Mode == ScreenMode::Full)) Send(ClearScreen);
    TooSmall = false;
    if (repaint) Repaint();
  }

  void Repaint() {
    if (Shown && !TooSmall) Send(RenderScreen(Renderer, *Shown, Palette));
  }

  // What the signal handlers asked for while the program was busy: a new size, or the
  // screen taken again after a stop.
  void TakeSignalRequests() {
    if (!Tty.ResizePending && !Tty.RepaintPending) return;
    Tty.ResizePending = 0;
    Tty.RepaintPending = 0;
    if (Mode != ScreenMode::Line) CheckSize(true);
  }

  void Present(ConsoleState& console) override {
    Shown = &console;
    if (GraphicsOn) return;  // the text comes back when the graphics end
    if (Mode == ScreenMode::Line) {
      PresentLineCursor(console);
      return;
    }
    TakeSignalRequests();
    if (TooSmall) return;
    Send(RenderScreen(Renderer, console, Palette));
  }

  // A line-mode program (a tool waiting for a key) may hide the terminal's cursor too.
  static void PresentLineCursor(const ConsoleState& console) {
    if (!Tty.StdoutIsTerminal) return;
    const bool hide = console.CursorStart > console.CursorEnd;
    if (hide == (Tty.LineCursorHidden != 0)) return;
    std::fputs(hide ? "\x1b[?25l" : "\x1b[?25h", stdout);
    std::fflush(stdout);
    Tty.LineCursorHidden = hide ? 1 : 0;
  }

  void WriteLine(std::string_view mazovia, uint8_t attr) override {
    bool colour = Tty.StdoutIsTerminal && Palette != PaletteMode::Mono && attr != 0x07;
    std::string out;
    std::size_t at = 0;
    while (at <= mazovia.size()) {
      // Colour ends before each line end, so that a scrolling terminal doesn't paint the
      // new line with it.
      std::size_t end = mazovia.find('\n', at);
      std::string_view part = mazovia.substr(at, end == std::string_view::npos ? end : end - at);
      if (colour && !part.empty()) AppendAttrSgr(out, 0x07, attr, Palette);
      AppendLineText(out, part);
      if (colour && !part.empty()) out += "\x1b[0m";
      if (end == std::string_view::npos) break;
      out += '\n';
      at = end + 1;
    }
    if (colour) Tty.ColourInLine = 1;
    std::fwrite(out.data(), 1, out.size(), stdout);
  }

  // Text shown as the teletype showed it: ESC is a glyph there, so that a text from a file
  // can't send the terminal commands. A file or pipe gets the bytes as they are.
  static void AppendLineText(std::string& out, std::string_view mazovia) {
    std::string utf8 = MazoviaToUtf8(mazovia);
    if (!Tty.StdoutIsTerminal) {
      out += utf8;
      return;
    }
    for (char c : utf8) {
      if (c == '\x1b') AppendGlyphUtf8(out, 0x1B);
      else out += c;
    }
  }

  bool WaitForKeys(std::deque<uint8_t>& keys, std::optional<int64_t> deadlineMs) override {
    std::fflush(stdout);
    std::size_t before = keys.size();
    if (KeysEnded || Tty.KeyFd < 0) {
      // No key can come: the wait lasts until its deadline all the same, so that a timed
      // loop never spins.
      if (deadlineMs) ClockSleepMs(*deadlineMs - ClockSteadyMs());
      return false;
    }
    bool rawForWait = Mode == ScreenMode::Line && Tty.KeysFromTerminal;
    if (rawForWait) EnterRawMode();
    bool got = WaitLoop(keys, before, deadlineMs);
    if (rawForWait) LeaveRawMode();
    return got;
  }

  bool WaitLoop(std::deque<uint8_t>& keys, std::size_t before, std::optional<int64_t> deadlineMs) {
    for (;;) {
      int64_t now = ClockSteadyMs();
      ExpireKeyDecoder(Decoder, now, keys);
      AnswerRefusedKeys();
      if (keys.size() > before) return true;
      if (KeysEnded) return false;
      // A deadline already past: only what has arrived by now.
      bool pastDeadline = deadlineMs && *deadlineMs <= now;
      int timeout = 0;
      if (!pastDeadline) {
        std::optional<int64_t> until = deadlineMs;
        std::optional<int64_t> settle = KeyDecoderDeadline(Decoder);
        if (settle && (!until || *settle < *until)) until = settle;
        timeout = until ? static_cast<int>(std::clamp<int64_t>(*until - now, 0, 60000)) : -1;
      }
      pollfd fds[2] = {{Tty.KeyFd, POLLIN, 0}, {Tty.WakeRead, POLLIN, 0}};
      int n = poll(fds, Tty.WakeRead >= 0 ? 2 : 1, timeout);
      if (n < 0 && errno != EINTR) return keys.size() > before;
      if (n > 0 && (fds[1].revents & POLLIN)) DrainWakePipe();
      TakeSignalRequests();
      if (n > 0 && (fds[0].revents & (POLLIN | POLLHUP | POLLERR | POLLNVAL))) ReadKeyBytes(keys);
      if (keys.size() > before) return true;
      if (KeysEnded) return false;
      if (pastDeadline || (deadlineMs && ClockSteadyMs() >= *deadlineMs)) return false;
    }
  }

  bool KeyInputEnded() const override { return KeysEnded || Tty.KeyFd < 0; }
  bool HasKeyboard() const override { return Tty.TermFd >= 0 || Tty.KeysFromInput; }

  void ReadKeyBytes(std::deque<uint8_t>& keys) {
    char buf[256];
    ssize_t n = read(Tty.KeyFd, buf, sizeof buf);
    if (n < 0 && (errno == EINTR || errno == EAGAIN)) return;
    if (n <= 0) {
      // The end of a pipe, or a terminal that hung up: no key will come any more.
      KeysEnded = true;
      EndKeyInput(Decoder, keys);
      AnswerRefusedKeys();
      return;
    }
    FeedKeyBytes(Decoder, std::string_view(buf, static_cast<std::size_t>(n)), ClockSteadyMs(), keys);
    AnswerRefusedKeys();
  }

  // A letter the code page has no byte for is not typed: the user hears so.
  void AnswerRefusedKeys() {
    for (; Decoder.Refused > 0; --Decoder.Refused) RefusalTone();
  }

  void Bell() override {
    if (Mode != ScreenMode::Line) {
      Send("\a");
    } else if (Tty.StdoutIsTerminal) {
      std::fputc('\a', stdout);
      std::fflush(stdout);
    }
  }

  void SuspendForChild(bool shareScreen) override {
    std::fflush(stdout);
    ChildShares = shareScreen;
    Tty.ChildRunning = 1;
    if (Mode == ScreenMode::Line) return;
    if (shareScreen) LeaveRawMode();
    else GiveScreenBack();
  }

  void ResumeAfterChild() override {
    Tty.ChildRunning = 0;
    if (Mode == ScreenMode::Line) return;
    if (ChildShares) {
      // The child left the modes of its own screen behind: ours again.
      std::string again(Info.KeypadTransmit);
      again += ScreenModesOn;
      Send(again);
      EnterRawMode();
    } else {
      TakeScreen(Mode);
    }
    TooSmall = false;
    CheckSize(false);  // the program repaints everything after a child
  }

  void HandTerminalTo(int processGroup) override { SetForegroundGroup(processGroup); }
  void TakeTerminalBack() override { SetForegroundGroup(getpgrp()); }

  // No graphics adapter: the output is no terminal, or one that shows no colours.
  bool CanShowPictures() const {
    if (!Presenter || !isatty(Tty.ScreenFd)) return false;
    std::optional<std::string> term = GetEnv("TERM");
    if (!term || term->empty() || *term == "dumb") return false;
    return Info.Colours >= 8;
  }

  TerminalGeometry CurrentGeometry() const {
    TerminalGeometry g;
    winsize ws{};
    if (ioctl(Tty.ScreenFd, TIOCGWINSZ, &ws) != 0 || ws.ws_col == 0 || ws.ws_row == 0) return g;
    g.Columns = ws.ws_col;
    g.Rows = ws.ws_row;
    g.CellWidthPx = ws.ws_xpixel / ws.ws_col;
    g.CellHeightPx = ws.ws_ypixel / ws.ws_row;
    return g;
  }

  // A black, cleared terminal under a picture not yet sent.
  void BeginPicture() {
    std::string clear;
    AppendAttrSgr(clear, UnknownAttr, 0x00, Palette);
    clear += "\x1b[2J\x1b[?25l";
    Send(clear);
    ForgetTerminal(Renderer);
    TooSmall = false;
    Presenter->Begin(CurrentGeometry(), Palette);
  }

  bool StartGraphics() override {
    if (GraphicsOn) return true;
    if (!CanShowPictures()) return false;
    std::fflush(stdout);
    GraphicsFrom = Mode;
    if (Mode == ScreenMode::Line) {
      TakeScreen(ScreenMode::Full);
      Mode = ScreenMode::Full;
    }
    GraphicsOn = true;
    BeginPicture();
    return true;
  }

  void PresentGraphics(const Framebuffer& picture) override {
    if (!GraphicsOn) return;
    Picture = &picture;
    TakeSignalRequests();
    Send(Presenter->Frame(picture));
  }

  void EndGraphics() override {
    if (!GraphicsOn) return;
    Send(Presenter->End());
    GraphicsOn = false;
    Picture = nullptr;
    Send(ClearScreen);
    if (GraphicsFrom == ScreenMode::Line) {
      GiveScreenBack();
      Mode = ScreenMode::Line;
      return;
    }
    CheckSize(false);  // the text screen is sent whole with its next present
  }

  void Restore() override {
    std::fflush(stdout);
    if (GraphicsOn) Send(Presenter->End());
    GraphicsOn = false;
    GiveScreenBack();
    Mode = ScreenMode::Line;
    if (Tty.LineCursorHidden && Tty.StdoutIsTerminal) {
      std::fputs("\x1b[?25h", stdout);
      std::fflush(stdout);
      Tty.LineCursorHidden = 0;
    }
  }
};

TerminalBackend* Backend = nullptr;

void RestoreAtExit() {
  if (Backend) Backend->Restore();
}

void RunRestoresAtExit() { RunExitRestores(); }

}  // namespace

void SetPicturePresenter(PicturePresenter* presenter) { Presenter = presenter; }

void InstallTerminal() {
  if (Backend) return;
  OpenTerminal();
  Backend = new TerminalBackend;  // lives to the end: the exit restores still use it
  SetScreenBackend(Backend);
  RegisterExitRestore(RestoreAtExit);
  std::atexit(RunRestoresAtExit);
  InstallSignalHandlers();
}
