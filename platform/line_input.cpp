#include "platform/line_input.h"

#include "platform/console.h"
#include "platform/keyboard.h"
#include "platform/keys.h"

std::string ReadLn(std::size_t maxLength) {
  // The run-time's line buffer took 127 characters; the text is then cut to its length.
  constexpr std::size_t TypedLimit = 127;
  std::string typed;
  for (;;) {
    uint8_t k = ReadKey();
    if (k == 0) {
      ReadKey();  // an extended key has no meaning in a line
      continue;
    }
    if (k == KeyEnter) break;
    if (k == KeyBackspace) {
      if (!typed.empty()) {
        typed.pop_back();
        Write("\b \b");
      }
      continue;
    }
    if (k < 32 || typed.size() >= TypedLimit) continue;
    typed += static_cast<char>(k);
    Write(std::string_view(reinterpret_cast<const char*>(&k), 1));
  }
  WriteLn();
  if (typed.size() > maxLength) typed.resize(maxLength);
  return typed;
}
