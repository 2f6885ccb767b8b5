#include "platform/terminal/key_decoder.h"

#include <cstdlib>

#include "platform/codepage.h"

namespace {

constexpr char Esc = '\x1b';
// Longer than any key sequence; a run without an end is noise, not a key.
constexpr std::size_t LongestSequence = 32;

struct Step {
  std::size_t Used = 0;  // 0: more bytes are needed
  std::string Dos;       // empty: the bytes are dropped
};

Step Key(std::size_t used, std::string dos) { return {used, std::move(dos)}; }
Step Drop(std::size_t used) { return {used, {}}; }
Step NeedMore() { return {}; }

std::string VtTilde(int n) {
  switch (n) {
    case 1: case 7: return ExtendedKey(KeyHome);
    case 2: return ExtendedKey(KeyIns);
    case 3: return ExtendedKey(KeyDel);
    case 4: case 8: return ExtendedKey(KeyEnd);
    case 5: return ExtendedKey(KeyPgUp);
    case 6: return ExtendedKey(KeyPgDn);
    case 11: case 12: case 13: case 14: case 15:
      return ExtendedKey(static_cast<uint8_t>(KeyF1 + n - 11));
    case 17: case 18: case 19: case 20: case 21:
      return ExtendedKey(static_cast<uint8_t>(KeyF6 + n - 17));
    case 23: return ExtendedKey(KeyF11);
    case 24: return ExtendedKey(KeyF12);
    default: return {};
  }
}

// Final letters shared by the CSI and SS3 forms (a modifier parameter changes nothing).
std::string LetterKey(char final) {
  switch (final) {
    case 'A': return ExtendedKey(KeyUp);
    case 'B': return ExtendedKey(KeyDown);
    case 'C': return ExtendedKey(KeyRight);
    case 'D': return ExtendedKey(KeyLeft);
    case 'H': return ExtendedKey(KeyHome);
    case 'F': return ExtendedKey(KeyEnd);
    case 'P': return ExtendedKey(KeyF1);
    case 'Q': return ExtendedKey(KeyF2);
    case 'R': return ExtendedKey(KeyF3);
    case 'S': return ExtendedKey(KeyF4);
    case 'Z': return ExtendedKey(KeyShiftTab);
    default: return {};
  }
}

// The keypad in application mode sends SS3 and a letter for its digits and signs.
std::string KeypadKey(char final) {
  if (final == 'M') return "\r";
  if (final == 'X') return "=";
  if (final >= 'j' && final <= 'y') return std::string(1, "*+,-./0123456789"[final - 'j']);
  return {};
}

bool IsParameter(unsigned char c) { return c >= 0x30 && c <= 0x3F; }
bool IsIntermediate(unsigned char c) { return c >= 0x20 && c <= 0x2F; }
bool IsFinal(unsigned char c) { return c >= 0x40 && c <= 0x7E; }

// CSI parameters intermediates final, from the byte after "ESC [".
Step ParseCsi(std::string_view p, bool settle) {
  if (p.size() >= 3 && p[2] == '[') {  // the Linux console's F1-F5: ESC [ [ A..E
    if (p.size() < 4) return settle ? Drop(p.size()) : NeedMore();
    if (p[3] >= 'A' && p[3] <= 'E') return Key(4, ExtendedKey(static_cast<uint8_t>(KeyF1 + p[3] - 'A')));
    return Drop(4);
  }
  std::size_t i = 2;
  while (i < p.size() && IsParameter(static_cast<unsigned char>(p[i]))) ++i;
  std::size_t paramEnd = i;
  while (i < p.size() && IsIntermediate(static_cast<unsigned char>(p[i]))) ++i;
  if (i == p.size()) {
    if (settle || p.size() >= LongestSequence) return Drop(p.size());
    return NeedMore();
  }
  auto final = static_cast<unsigned char>(p[i]);
  if (!IsFinal(final)) return Drop(i);  // broken off by a byte that can't be in it
  std::size_t used = i + 1;
  std::string_view params = p.substr(2, paramEnd - 2);
  if (paramEnd != i) return Drop(used);  // intermediates: no key has them
  if (!params.empty() && (params[0] < '0' || params[0] > ';')) return Drop(used);  // private
  if (final == '~') {
    int n = std::atoi(std::string(params.substr(0, params.find(';'))).c_str());
    std::string dos = VtTilde(n);
    return dos.empty() ? Drop(used) : Key(used, dos);
  }
  std::string dos = LetterKey(static_cast<char>(final));
  return dos.empty() ? Drop(used) : Key(used, dos);
}

// SS3 (ESC O), optionally with a modifier digit, and a final letter.
Step ParseSs3(std::string_view p, bool settle) {
  std::size_t i = 2;
  while (i < p.size() && IsParameter(static_cast<unsigned char>(p[i]))) ++i;
  if (i == p.size()) {
    if (settle || p.size() >= LongestSequence) return Drop(p.size());
    return NeedMore();
  }
  auto final = static_cast<unsigned char>(p[i]);
  if (!IsFinal(final)) return Drop(i);
  std::size_t used = i + 1;
  std::string dos = LetterKey(static_cast<char>(final));
  if (dos.empty() && i == 2) dos = KeypadKey(static_cast<char>(final));
  return dos.empty() ? Drop(used) : Key(used, dos);
}

Step ParseEscape(const KeyDecoder& d, std::string_view p, bool settle) {
  const KeySequence* best = nullptr;
  bool longerMayCome = false;
  for (const KeySequence& s : d.Sequences) {
    if (p.substr(0, s.Bytes.size()) == s.Bytes) {
      if (!best || s.Bytes.size() > best->Bytes.size()) best = &s;
    } else if (s.Bytes.size() > p.size() && std::string_view(s.Bytes).substr(0, p.size()) == p) {
      longerMayCome = true;
    }
  }
  if (longerMayCome && !settle) return NeedMore();
  if (best) return Key(best->Bytes.size(), best->Dos);
  if (p.size() == 1) return settle ? Key(1, "\x1b") : NeedMore();
  // ESC [ or ESC O alone when the wait ends was typed: Esc, then the character.
  if (settle && p.size() == 2) return Key(1, "\x1b");
  if (p[1] == '[') return ParseCsi(p, settle);
  if (p[1] == 'O') return ParseSs3(p, settle);
  return Key(1, "\x1b");  // Esc typed before another key
}

Step ParseUtf8(KeyDecoder& d, std::string_view p, bool settle) {
  // Every drop here is a typed character that can't be taken.
  auto refuse = [&d](std::size_t used) {
    ++d.Refused;
    return Drop(used);
  };
  const std::size_t length = Utf8Length(static_cast<unsigned char>(p[0]));
  if (length < 2) return refuse(1);
  if (p.size() < length) {
    for (std::size_t k = 1; k < p.size(); ++k)
      if ((static_cast<unsigned char>(p[k]) & 0xC0) != 0x80) return refuse(k);
    return settle ? refuse(p.size()) : NeedMore();
  }
  std::size_t at = 0;
  const char32_t c = DecodeUtf8(p, at);
  if (c == InvalidUtf8) {
    std::size_t bad = 1;  // the bytes up to the one that breaks the character
    while (bad < length && (static_cast<unsigned char>(p[bad]) & 0xC0) == 0x80) ++bad;
    return refuse(bad);
  }
  int m = c < 0x80 ? -1 : MazoviaFromCodePoint(c);  // an overlong form is no character
  if (m < 0) return refuse(length);
  return Key(length, std::string(1, static_cast<char>(m)));
}

Step ParseOne(KeyDecoder& d, std::string_view p, bool settle) {
  auto b = static_cast<unsigned char>(p[0]);
  bool afterCr = d.AfterCr;
  d.AfterCr = b == '\r';
  if (b == Esc) return ParseEscape(d, p, settle);
  if (b >= 0x80) return ParseUtf8(d, p, settle);
  if (b == 0) return Drop(1);  // would read as the start of an extended key
  if (b == 0x7F) return Key(1, "\b");
  if (b == '\n' && d.LineFeedIsEnter) return afterCr ? Drop(1) : Key(1, "\r");
  return Key(1, std::string(1, static_cast<char>(b)));
}

void Decode(KeyDecoder& d, bool settle, std::deque<uint8_t>& keys) {
  std::size_t at = 0;
  while (at < d.Pending.size()) {
    bool savedAfterCr = d.AfterCr;
    Step s = ParseOne(d, std::string_view(d.Pending).substr(at), settle);
    if (s.Used == 0) {
      d.AfterCr = savedAfterCr;  // the byte is looked at again when the rest arrives
      break;
    }
    for (char c : s.Dos) keys.push_back(static_cast<uint8_t>(c));
    at += s.Used;
  }
  d.Pending.erase(0, at);
}

}  // namespace

std::string ExtendedKey(uint8_t scan) { return std::string(1, '\0') + static_cast<char>(scan); }

void FeedKeyBytes(KeyDecoder& decoder, std::string_view bytes, int64_t nowMs,
                  std::deque<uint8_t>& keys) {
  if (bytes.empty()) return;
  std::size_t waiting = decoder.Pending.size();
  decoder.Pending.append(bytes);
  Decode(decoder, false, keys);
  // The clock of a waiting start keeps running while nothing of it is settled.
  bool consumed = decoder.Pending.size() != waiting + bytes.size();
  if (waiting == 0 || consumed) decoder.PendingSinceMs = nowMs;
}

std::optional<int64_t> KeyDecoderDeadline(const KeyDecoder& decoder) {
  if (decoder.Pending.empty()) return std::nullopt;
  return decoder.PendingSinceMs + decoder.EscDelayMs;
}

void ExpireKeyDecoder(KeyDecoder& decoder, int64_t nowMs, std::deque<uint8_t>& keys) {
  std::optional<int64_t> deadline = KeyDecoderDeadline(decoder);
  if (!deadline || nowMs < *deadline) return;
  EndKeyInput(decoder, keys);
}

void EndKeyInput(KeyDecoder& decoder, std::deque<uint8_t>& keys) { Decode(decoder, true, keys); }

int EscDelayFromEnv(const char* value) {
  if (!value || !*value) return DefaultEscDelayMs;
  char* end = nullptr;
  long ms = std::strtol(value, &end, 10);
  if (*end != '\0' || ms < 0 || ms > 10000) return DefaultEscDelayMs;
  return static_cast<int>(ms);
}
