#include "platform/terminal/terminfo.h"

#include <curses.h>
#include <term.h>

namespace {

std::string StringCapability(const char* name) {
  char* s = tigetstr(const_cast<char*>(name));
  if (s == nullptr || s == reinterpret_cast<char*>(-1)) return {};
  return s;
}

struct NamedKey {
  const char* Capability;
  uint8_t Scan;  // 0: a plain byte, below
  char Plain;
};

constexpr NamedKey TerminfoKeys[] = {
    {"kcuu1", ScanUp, 0},    {"kcud1", ScanDown, 0}, {"kcub1", ScanLeft, 0},
    {"kcuf1", ScanRight, 0}, {"khome", ScanHome, 0}, {"kend", ScanEnd, 0},
    {"kpp", ScanPgUp, 0},    {"knp", ScanPgDn, 0},   {"kich1", ScanIns, 0},
    {"kdch1", ScanDel, 0},   {"kf1", ScanF1, 0},     {"kf2", ScanF2, 0},
    {"kf3", ScanF3, 0},      {"kf4", ScanF4, 0},     {"kf5", ScanF5, 0},
    {"kf6", ScanF6, 0},      {"kf7", ScanF7, 0},     {"kf8", ScanF8, 0},
    {"kf9", ScanF9, 0},      {"kf10", ScanF10, 0},   {"kf11", ScanF11, 0},
    {"kf12", ScanF12, 0},    {"kcbt", ScanShiftTab, 0}, {"kent", 0, '\r'},
    {"kbs", 0, '\b'},
};

}  // namespace

TerminalInfo LoadTerminalInfo(int fd) {
  TerminalInfo info;
  int error = 0;
  if (setupterm(nullptr, fd, &error) != OK) return info;
  info.Known = true;
  info.Colours = tigetnum(const_cast<char*>("colors"));
  std::string smcup = StringCapability("smcup"), rmcup = StringCapability("rmcup");
  if (!smcup.empty() && !rmcup.empty()) {
    info.EnterAltScreen = smcup;
    info.LeaveAltScreen = rmcup;
  }
  info.KeypadTransmit = StringCapability("smkx");
  info.KeypadLocal = StringCapability("rmkx");
  for (const NamedKey& k : TerminfoKeys) {
    std::string bytes = StringCapability(k.Capability);
    if (bytes.size() < 2 || bytes[0] != '\x1b') continue;
    info.Keys.push_back({bytes, k.Scan ? ExtendedKey(k.Scan) : std::string(1, k.Plain)});
  }
  del_curterm(cur_term);
  return info;
}
