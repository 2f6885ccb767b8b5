/*
 * Looks the terminal up in the terminfo database and copies what it finds into a TerminalInfo:
 * colour count, background erase, screen and keypad strings, and the byte sequences of special
 * keys. The strings are copied while curses has the terminal's entry loaded, because that entry is
 * freed at the end.
 */
#include "platform/terminal/terminfo.h"

#include <curses.h>
#include <term.h>

namespace {

std::string StringCapability(const char* name) {
  char* s = tigetstr(const_cast<char*>(name));
  // tigetstr gives null for an absent capability and (char*)-1 for a name that is no string
  // capability; both become an empty string.
  if (s == nullptr || s == reinterpret_cast<char*>(-1)) return {};
  return s;
}

struct NamedKey {
  const char* Capability;
  uint8_t Scan;  // 0: a plain byte, below
  char Plain;
};

constexpr NamedKey TerminfoKeys[] = {
    {"kcuu1", KeyUp, 0},    {"kcud1", KeyDown, 0}, {"kcub1", KeyLeft, 0},
    {"kcuf1", KeyRight, 0}, {"khome", KeyHome, 0}, {"kend", KeyEnd, 0},
    {"kpp", KeyPgUp, 0},    {"knp", KeyPgDn, 0},   {"kich1", KeyIns, 0},
    {"kdch1", KeyDel, 0},   {"kf1", KeyF1, 0},     {"kf2", KeyF2, 0},
    {"kf3", KeyF3, 0},      {"kf4", KeyF4, 0},     {"kf5", KeyF5, 0},
    {"kf6", KeyF6, 0},      {"kf7", KeyF7, 0},     {"kf8", KeyF8, 0},
    {"kf9", KeyF9, 0},      {"kf10", KeyF10, 0},   {"kf11", KeyF11, 0},
    {"kf12", KeyF12, 0},    {"kcbt", KeyShiftTab, 0}, {"kent", 0, '\r'},
    {"kbs", 0, '\b'},
};

}  // namespace

TerminalInfo LoadTerminalInfo(int fd) {
  TerminalInfo info;
  int error = 0;
  // With a non-null error pointer setupterm returns on failure instead of exiting the process; the
  // caller then gets the struct's defaults.
  if (setupterm(nullptr, fd, &error) != OK) return info;
  info.Known = true;
  info.Colours = tigetnum(const_cast<char*>("colors"));
  info.BackColourErase = tigetflag(const_cast<char*>("bce")) > 0;
  std::string smcup = StringCapability("smcup"), rmcup = StringCapability("rmcup");
  // Taken as a pair or not at all, so that entering and leaving match.
  if (!smcup.empty() && !rmcup.empty()) {
    info.EnterAltScreen = smcup;
    info.LeaveAltScreen = rmcup;
  }
  info.KeypadTransmit = StringCapability("smkx");
  info.KeypadLocal = StringCapability("rmkx");
  for (const NamedKey& k : TerminfoKeys) {
    std::string bytes = StringCapability(k.Capability);
    // Single bytes are left out, so a kbs of "\x7f" adds no entry.
    if (bytes.size() < 2 || bytes[0] != '\x1b') continue;
    info.Keys.push_back({bytes, k.Scan ? ExtendedKey(k.Scan) : std::string(1, k.Plain)});
  }
  del_curterm(cur_term);
  return info;
}
