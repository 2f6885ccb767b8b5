// What terminfo says of the terminal named by TERM.
#pragma once
#include <string>
#include <vector>

#include "platform/terminal/key_decoder.h"

struct TerminalInfo {
  bool Known = false;  // TERM was found in the terminfo database
  int Colours = 8;     // the usual ANSI set when TERM is unknown
  bool BackColourErase = false;  // bce: erases fill with the current background
  std::string EnterAltScreen = "\x1b[?1049h";
  std::string LeaveAltScreen = "\x1b[?1049l";
  std::string KeypadTransmit;
  std::string KeypadLocal;
  std::vector<KeySequence> Keys;  // those that begin with ESC
};

// fd: the terminal (its size is not asked here).
TerminalInfo LoadTerminalInfo(int fd);
