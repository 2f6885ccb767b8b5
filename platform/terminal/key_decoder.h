// Bytes from a terminal to keys as DOS delivered them: plain bytes as themselves, an
// extended key as 0 followed by its scan code, UTF-8 letters as their Mazovia bytes; a
// character the code page can't hold is never passed on as some other byte.
// A pure state machine: the caller feeds bytes with the time they arrived and asks it to
// give up on an unfinished sequence once its delay has passed.
#pragma once
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/keys.h"

// One sequence the terminal says a key sends, and the DOS bytes of that key.
struct KeySequence {
  std::string Bytes;
  std::string Dos;
};

inline constexpr int DefaultEscDelayMs = 25;

struct KeyDecoder {
  // Sequences of this terminal (from terminfo); the usual xterm, VT220 and Linux console
  // forms are known without them.
  std::vector<KeySequence> Sequences;
  int EscDelayMs = DefaultEscDelayMs;
  // A pipe carries lines: LF (or CR LF) is Enter there.
  bool LineFeedIsEnter = false;

  // Typed characters dropped because the code page has no byte for them (or they were
  // no UTF-8): the caller answers each with the refusal tone and sets this back.
  int Refused = 0;

  std::string Pending;  // the start of a sequence or character not yet complete
  int64_t PendingSinceMs = 0;
  bool AfterCr = false;
};

// DOS bytes of an extended key.
std::string ExtendedKey(uint8_t scan);

// Appends the keys that the bytes complete; an unfinished sequence waits.
void FeedKeyBytes(KeyDecoder& decoder, std::string_view bytes, int64_t nowMs,
                  std::deque<uint8_t>& keys);
// When an unfinished sequence gives up waiting (nullopt: nothing waits).
std::optional<int64_t> KeyDecoderDeadline(const KeyDecoder& decoder);
// Past that moment: a lone ESC is Esc; a broken sequence is dropped.
void ExpireKeyDecoder(KeyDecoder& decoder, int64_t nowMs, std::deque<uint8_t>& keys);
// No more bytes will come: whatever waits is settled now.
void EndKeyInput(KeyDecoder& decoder, std::deque<uint8_t>& keys);

// ESCDELAY as the environment gives it (milliseconds), or the default.
int EscDelayFromEnv(const char* value);
