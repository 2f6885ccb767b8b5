/*
 * Feeds terminal bytes to the key decoder with made-up times in milliseconds and checks the DOS
 * key bytes that come out in a queue. FeedKeyBytes takes bytes with the time they arrived, and
 * ExpireKeyDecoder with a later time settles what is still unfinished, so no test has to sleep.
 * The table tests go through Decode, which does both steps; the timing tests call the two
 * themselves to look at the queue and the deadline in between.
 */
#include "platform/terminal/key_decoder.h"

#include <gtest/gtest.h>

#include <cctype>

#include "platform/codepage.h"
#include "tests/support/case_table.h"

namespace {

std::string Keys(const std::deque<uint8_t>& keys) { return std::string(keys.begin(), keys.end()); }

// Bytes fed at once, then time enough for anything waiting to settle.
std::string Decode(std::string_view bytes, KeyDecoder d = {}) {
  // d is a copy, so the caller's decoder keeps its state and counters unchanged. Expiry at exactly
  // 1000 + EscDelayMs is already late enough to settle a waiting Esc.
  std::deque<uint8_t> keys;
  FeedKeyBytes(d, bytes, 1000, keys);
  ExpireKeyDecoder(d, 1000 + d.EscDelayMs, keys);
  return Keys(keys);
}

// The bytes expected for an extended key by scan code, such as X(72) for up; short because the
// tables below are full of them.
std::string X(uint8_t scan) { return ExtendedKey(scan); }

// Bytes is a std::string with its own length because one case starts with a NUL, which would end a
// C string.
struct SequenceCase {
  const char* Name;
  std::string Bytes;
  std::string Dos;
};

class KeySequences : public testing::TestWithParam<SequenceCase> {};

TEST_P(KeySequences, DecodeToDosBytes) {
  EXPECT_EQ(Decode(GetParam().Bytes), GetParam().Dos);
}

// Different spellings of one key must give the same bytes: home arrives as CSI H, SS3 H, 1~ or 7~
// and comes out as X(71) each time. Modifiers are ignored, so Ctrl-right is plain right. Literals
// such as "\x80" "a" are split because a hex escape would otherwise take the letter a as another
// digit.
INSTANTIATE_TEST_SUITE_P(
    AllForms, KeySequences,
    testing::Values(
        SequenceCase{"Enter", "\r", "\r"}, SequenceCase{"Tab", "\t", "\t"},
        SequenceCase{"Backspace", "\b", "\b"}, SequenceCase{"Delete byte", "\x7f", "\b"},
        SequenceCase{"letters", "aZ5 ", "aZ5 "}, SequenceCase{"Ctrl-A", "\x01", "\x01"},
        SequenceCase{"NUL dropped", std::string("\0a", 2), "a"},
        SequenceCase{"CSI up", "\x1b[A", X(72)}, SequenceCase{"CSI down", "\x1b[B", X(80)},
        SequenceCase{"CSI right", "\x1b[C", X(77)}, SequenceCase{"CSI left", "\x1b[D", X(75)},
        SequenceCase{"SS3 up", "\x1bOA", X(72)}, SequenceCase{"SS3 right", "\x1bOC", X(77)},
        SequenceCase{"CSI home", "\x1b[H", X(71)}, SequenceCase{"CSI end", "\x1b[F", X(79)},
        SequenceCase{"SS3 home", "\x1bOH", X(71)}, SequenceCase{"SS3 end", "\x1bOF", X(79)},
        SequenceCase{"VT 1~ home", "\x1b[1~", X(71)}, SequenceCase{"VT 4~ end", "\x1b[4~", X(79)},
        SequenceCase{"rxvt 7~ home", "\x1b[7~", X(71)}, SequenceCase{"rxvt 8~ end", "\x1b[8~", X(79)},
        SequenceCase{"insert", "\x1b[2~", X(82)}, SequenceCase{"delete", "\x1b[3~", X(83)},
        SequenceCase{"page up", "\x1b[5~", X(73)}, SequenceCase{"page down", "\x1b[6~", X(81)},
        SequenceCase{"SS3 F1", "\x1bOP", X(59)}, SequenceCase{"SS3 F4", "\x1bOS", X(62)},
        SequenceCase{"VT F1", "\x1b[11~", X(59)}, SequenceCase{"VT F5", "\x1b[15~", X(63)},
        SequenceCase{"F6", "\x1b[17~", X(64)}, SequenceCase{"F10", "\x1b[21~", X(68)},
        SequenceCase{"F11", "\x1b[23~", X(133)}, SequenceCase{"F12", "\x1b[24~", X(134)},
        SequenceCase{"Linux F1", "\x1b[[A", X(59)}, SequenceCase{"Linux F5", "\x1b[[E", X(63)},
        SequenceCase{"Ctrl-right", "\x1b[1;5C", X(77)}, SequenceCase{"Shift-up", "\x1b[1;2A", X(72)},
        SequenceCase{"Ctrl-delete", "\x1b[3;5~", X(83)}, SequenceCase{"Shift-F1", "\x1b[1;2P", X(59)},
        SequenceCase{"SS3 with modifier", "\x1bO5D", X(75)},
        SequenceCase{"back tab", "\x1b[Z", X(15)}, SequenceCase{"keypad Enter", "\x1bOM", "\r"},
        SequenceCase{"keypad digit", "\x1bOq", "1"},
        SequenceCase{"two keys in one read", "\x1b[A\x1b[B", X(72) + X(80)},
        SequenceCase{"Esc Esc", "\x1b\x1b", "\x1b\x1b"},
        SequenceCase{"Esc right Esc", "\x1b\x1b[C\x1b", "\x1b" + X(77) + "\x1b"},
        SequenceCase{"Esc then letter", "\x1bx", "\x1bx"},
        SequenceCase{"unknown CSI dropped whole", "\x1b[99~a", "a"},
        SequenceCase{"private CSI dropped whole", "\x1b[?1;2cb", "b"},
        SequenceCase{"mouse report dropped", "\x1b[<0;10;5Mq", "q"},
        SequenceCase{"unknown SS3 dropped", "\x1bOzq", "q"},
        SequenceCase{"broken CSI keeps the next key", "\x1b[1\r", "\r"},
        SequenceCase{"UTF-8 z dot", "\xc5\xbc", "\xa7"}, SequenceCase{"UTF-8 capital L stroke", "\xc5\x81", "\x9c"},
        SequenceCase{"UTF-8 o acute", "\xc3\xb3", "\xa2"},
        SequenceCase{"UTF-8 without a code dropped", "\xe2\x82\xac" "a", "a"},
        SequenceCase{"overlong dropped", "\xc0\xaf" "a", "a"},
        SequenceCase{"stray continuation dropped", "\x80" "a", "a"}),
    CaseName());

// Refused counts characters, not bytes: the euro sign is three bytes but one refusal. A lead byte
// at the very end, "\xc5", may still be completed by the next read, so it counts as refused only
// once the delay is over.
TEST(KeyDecoder, CharactersTheCodePageLacksAreRefusedNeverPassedOnAsAnotherByte) {
  const struct {
    const char* Name;
    std::string Bytes, Dos;
    int Refused;
  } cases[] = {
      {"Polish letters", "\xc4\x85\xc5\xbc\xc5\x81", "\x86\xa7\x9c", 0},
      {"a code page 437 letter", "\xc3\xa9", "\x82", 0},
      {"euro sign between letters", "a\xe2\x82\xac" "b", "ab", 1},
      {"Cyrillic", "\xd0\xb6", "", 1},
      {"emoji", "\xf0\x9f\x98\x80" "x", "x", 1},
      // The screen shows control bytes with these glyphs; typed, they are no Enter or Esc.
      {"note glyph of CR", "\xe2\x99\xaa", "", 1},
      {"arrow glyph of ESC", "\xe2\x86\x90", "", 1},
      {"a Latin-2 byte, no UTF-8", "\xb1" "a", "a", 1},
      {"overlong slash", "\xc0\xaf", "", 1},
      {"character cut short by a letter", "\xc5" "a", "a", 1},
      {"character cut short at the end", "\xc5", "", 1},
  };
  for (const auto& c : cases) {
    KeyDecoder d;
    EXPECT_EQ(Decode(c.Bytes, d), c.Dos) << c.Name;
    // Decode worked on a copy, so the bytes are fed again to d itself; otherwise its Refused would
    // still be 0.
    std::deque<uint8_t> keys;
    FeedKeyBytes(d, c.Bytes, 1000, keys);
    ExpireKeyDecoder(d, 1000 + d.EscDelayMs, keys);
    EXPECT_EQ(d.Refused, c.Refused) << c.Name;
  }
}

// Fed at 100, the Esc is due at 100 + DefaultEscDelayMs: one millisecond earlier the queue is
// still empty, at the deadline the key comes out, and then there is no deadline left.
TEST(KeyDecoder, LoneEscWaitsForTheDelayThenIsEsc) {
  KeyDecoder d;
  std::deque<uint8_t> keys;
  FeedKeyBytes(d, "\x1b", 100, keys);
  EXPECT_TRUE(keys.empty());
  ASSERT_EQ(KeyDecoderDeadline(d), std::optional<int64_t>(100 + DefaultEscDelayMs));
  ExpireKeyDecoder(d, 100 + DefaultEscDelayMs - 1, keys);
  EXPECT_TRUE(keys.empty());
  ExpireKeyDecoder(d, 100 + DefaultEscDelayMs, keys);
  EXPECT_EQ(Keys(keys), "\x1b");
  EXPECT_EQ(KeyDecoderDeadline(d), std::nullopt);
}

TEST(KeyDecoder, SequenceSplitAcrossReadsWithinTheDelay) {
  const std::vector<std::vector<std::string>> splits = {
      {"\x1b", "[A"}, {"\x1b[", "A"}, {"\x1b[1;", "5C"}, {"\x1b", "O", "P"}, {"\xc5", "\xbc"},
      {"\x1b[2", "4~"}};
  const std::vector<std::string> expected = {X(72), X(72), X(77), X(59), "\xa7", X(134)};
  for (std::size_t i = 0; i < splits.size(); ++i) {
    KeyDecoder d;
    std::deque<uint8_t> keys;
    int64_t t = 0;
    for (const std::string& part : splits[i]) {
      FeedKeyBytes(d, part, t, keys);
      t += 10;  // each part well inside the delay
      // Expiring after each part, at 10, 20 and 30, checks that an unfinished sequence survives an
      // early expiry; the last one must find nothing left to settle.
      ExpireKeyDecoder(d, t, keys);
    }
    EXPECT_EQ(Keys(keys), expected[i]) << "split " << i;
  }
}

// The Esc came at 0 and the bracket at 20, and the deadline is still 0 + DefaultEscDelayMs. Were
// it moved by later bytes, a slow trickle could hold the keys back without end.
TEST(KeyDecoder, TheDelayRunsFromTheFirstByteOfTheSequence) {
  KeyDecoder d;
  std::deque<uint8_t> keys;
  FeedKeyBytes(d, "\x1b", 0, keys);
  FeedKeyBytes(d, "[", 20, keys);  // still unfinished: the clock doesn't start again
  EXPECT_EQ(KeyDecoderDeadline(d), std::optional<int64_t>(DefaultEscDelayMs));
}

// Esc and a bracket alone may be two real keys, so they are passed on when the delay is over,
// unlike the longer beginning in the next test.
TEST(KeyDecoder, EscAndBracketTypedSlowlyAreTwoKeys) {
  KeyDecoder d;
  std::deque<uint8_t> keys;
  FeedKeyBytes(d, "\x1b[", 0, keys);
  ExpireKeyDecoder(d, DefaultEscDelayMs, keys);
  EXPECT_EQ(Keys(keys), "\x1b[");
}

TEST(KeyDecoder, UnfinishedLongSequenceIsDroppedAfterTheDelay) {
  KeyDecoder d;
  std::deque<uint8_t> keys;
  FeedKeyBytes(d, "\x1b[1;5", 0, keys);
  ExpireKeyDecoder(d, DefaultEscDelayMs, keys);
  // z would be a valid final byte of the CSI sequence, so getting it as a plain key shows that the
  // expired beginning left no state behind.
  FeedKeyBytes(d, "z", DefaultEscDelayMs + 1, keys);
  EXPECT_EQ(Keys(keys), "z");
}

// Null, text that is no number and negative numbers fall back to the default, while 0 is accepted
// as a delay. The second half shows that the decoder goes by its own EscDelayMs: at 99 nothing
// comes, at 100 the Esc does.
TEST(KeyDecoder, EscDelayFromTheEnvironment) {
  EXPECT_EQ(EscDelayFromEnv(nullptr), DefaultEscDelayMs);
  EXPECT_EQ(EscDelayFromEnv("100"), 100);
  EXPECT_EQ(EscDelayFromEnv("0"), 0);
  EXPECT_EQ(EscDelayFromEnv("abc"), DefaultEscDelayMs);
  EXPECT_EQ(EscDelayFromEnv("-5"), DefaultEscDelayMs);
  KeyDecoder d;
  d.EscDelayMs = 100;
  std::deque<uint8_t> keys;
  FeedKeyBytes(d, "\x1b", 0, keys);
  ExpireKeyDecoder(d, 99, keys);
  EXPECT_TRUE(keys.empty());
  ExpireKeyDecoder(d, 100, keys);
  EXPECT_EQ(Keys(keys), "\x1b");
}

TEST(KeyDecoder, TerminfoSequencesAreKnownToo) {
  KeyDecoder d;
  // Each pair is what the terminal sends and what the program gets. Without the second entry Esc
  // and x would be two keys, as in the table above; with it "\x1bx" is the start of a longer
  // sequence and has to wait.
  d.Sequences = {{"\x1b[Q~", X(82)}, {"\x1bxyz", X(73)}};  // forms no built-in rule knows
  EXPECT_EQ(Decode("\x1b[Q~", d), X(82));
  std::deque<uint8_t> keys;
  FeedKeyBytes(d, "\x1bxy", 0, keys);  // a start of a terminfo sequence waits for the rest
  EXPECT_TRUE(keys.empty());
  FeedKeyBytes(d, "z", 5, keys);
  EXPECT_EQ(Keys(keys), X(73));
}

TEST(KeyDecoder, EndOfInputSettlesAtOnce) {
  KeyDecoder d;
  std::deque<uint8_t> keys;
  FeedKeyBytes(d, "a\x1b", 0, keys);
  // Takes no time: when no more bytes can come, a waiting Esc cannot be the start of a sequence,
  // so it is given out without waiting for the deadline.
  EndKeyInput(d, keys);
  EXPECT_EQ(Keys(keys), "a\x1b");
}

// With LineFeedIsEnter only a line feed straight after a carriage return is swallowed: "\r\r\n" is
// two Enters and "\n\n" is two as well. Without it both bytes pass through unchanged.
TEST(KeyDecoder, LineEndsFromAPipe) {
  struct Case {
    bool LineFeedIsEnter;
    std::string Bytes, Dos;
  } cases[] = {
      {true, "y\n", "y\r"}, {true, "y\r\n", "y\r"}, {true, "\n\n", "\r\r"},
      {true, "\r\r\n", "\r\r"}, {false, "\n", "\n"}, {false, "\r\n", "\r\n"},
  };
  for (const Case& c : cases) {
    KeyDecoder d;
    d.LineFeedIsEnter = c.LineFeedIsEnter;
    EXPECT_EQ(Decode(c.Bytes, d), c.Dos) << testing::PrintToString(c.Bytes);
  }
}

// The decoder has to remember the carriage return between calls, or a pipe that splits the pair
// would give two Enters.
TEST(KeyDecoder, CrAndLfSplitAcrossReadsAreOneEnter) {
  KeyDecoder d;
  d.LineFeedIsEnter = true;
  std::deque<uint8_t> keys;
  FeedKeyBytes(d, "\r", 0, keys);
  FeedKeyBytes(d, "\n", 1, keys);
  EXPECT_EQ(Keys(keys), "\r");
}

}  // namespace
