// The fuzz target's promise over a few hundred seeded random and mutated files.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "ordan2/tests/record_property.h"

namespace {

// Lines a damaged data file is made of: codes, things that merely begin with one, texts.
const std::vector<std::string> Pieces = {
    "#", "@", "&", "$", "#12", "@ ", "&x", "$$", "", " ", "-", "Alfa", "beta", "\x9C" "uk", "\xA1" "uk",
    "Zuk", "22", "\r", "a\rb", "\x1A", std::string(300, 'w'), "Ab", "Abcdefgh0", "Abcdefgh1",
    std::string(14, 'P'), std::string(15, 'P'), std::string(15, 'P') + "a", std::string("ab\0", 3)};

// Lines are drawn without regard to record structure, and zero lines are possible, so the empty
// file is among the inputs.
std::string RandomFile(std::mt19937& rng) {
  std::string out;
  int lines = std::uniform_int_distribution<int>(0, 60)(rng);
  for (int i = 0; i < lines; ++i) {
    out += Pieces[std::uniform_int_distribution<std::size_t>(0, Pieces.size() - 1)(rng)];
    int end = std::uniform_int_distribution<int>(0, 9)(rng);
    // About one line in ten ends in a lone LF, which the reader must accept like CR LF.
    out += end == 0 ? "\n" : "\r\n";
  }
  // About a quarter of the files lose their last byte: CR LF becomes a lone CR, which then counts
  // as text of the last line, and a lone LF leaves no line end at all.
  if (!out.empty() && std::uniform_int_distribution<int>(0, 3)(rng) == 0) out.pop_back();
  return out;
}

// A well-formed file with a few lines dropped, doubled or turned into code lines.
std::string MutatedFile(std::mt19937& rng) {
  std::vector<std::string> lines;
  int records = std::uniform_int_distribution<int>(1, 25)(rng);
  for (int r = 0; r < records; ++r) {
    const char* codes[] = {"#", "@", "&", "$"};
    std::string code = codes[std::uniform_int_distribution<int>(0, 3)(rng)];
    lines.push_back(code);
    int fields = code == "&" ? 3 : 4;
    // Index 10 is "-", and no piece from there on begins with a code, so the file is sound until
    // it is mutated. A new piece put earlier in the list would shift this limit.
    for (int f = 0; f < fields; ++f)
      lines.push_back(Pieces[std::uniform_int_distribution<std::size_t>(10, Pieces.size() - 1)(rng)]);
  }
  int mutations = std::uniform_int_distribution<int>(1, 4)(rng);
  // An empty list would make size() - 1 wrap round to a huge index, hence the second condition.
  for (int m = 0; m < mutations && !lines.empty(); ++m) {
    std::size_t at = std::uniform_int_distribution<std::size_t>(0, lines.size() - 1)(rng);
    switch (std::uniform_int_distribution<int>(0, 2)(rng)) {
      case 0: lines.erase(lines.begin() + static_cast<long>(at)); break;
      // Passing an element of the same vector is fine: insert has to cope with a value that lies
      // inside it.
      case 1: lines.insert(lines.begin() + static_cast<long>(at), lines[at]); break;
      // Pieces 0 to 7 are the ones that begin with a code, bare or with text after it.
      default: lines[at] = Pieces[std::uniform_int_distribution<std::size_t>(0, 7)(rng)]; break;
    }
  }
  std::string out;
  for (const std::string& l : lines) out += l + "\r\n";
  return out;
}

TEST(Property, RandomAndMutatedFilesComeOutCleanAndComplete) {
  // The seed is fixed, so a failing file number gives the same file again with the same standard
  // library.
  std::mt19937 rng(20010723);
  for (int i = 0; i < 400; ++i) {
    // The two makers take turns, 200 files each, drawing from one generator; a file therefore
    // depends on those made before it.
    std::string input = i % 2 ? RandomFile(rng) : MutatedFile(rng);
    std::string output = RepairAndSortInMemory(input);
    ASSERT_EQ(BrokenPromise(input, output), "") << "file " << i << ":\n" << input;
    // Its own output is a clean, sorted file: a second run leaves it as it is.
    ASSERT_EQ(RepairAndSortInMemory(output), output) << "file " << i;
  }
}

// Tests the judge itself: if BrokenPromise accepted everything, the test above would pass without
// proving anything.
TEST(Property, TheCheckerCatchesBrokenOutput) {
  // Already clean and in order, seller before buyer, so each output below is wrong for the reason
  // given beside it.
  const std::string in = "#\r\nA\r\na\r\nb\r\nc\r\n@\r\nB\r\na\r\nb\r\nc\r\n";
  struct Case {
    const char* Why;
    std::string Output;
  } cases[] = {
      {"a record lost", "#\r\nA\r\na\r\nb\r\nc\r\n"},
      {"a field line that is a code", "#\r\nA\r\n&\r\nb\r\nc\r\n@\r\nB\r\na\r\nb\r\nc\r\n"},
      {"out of order", "@\r\nB\r\na\r\nb\r\nc\r\n#\r\nA\r\na\r\nb\r\nc\r\n"},
      {"cut short", "#\r\nA\r\na\r\nb\r\nc\r\n@\r\nB\r\na\r\n"},
      {"no CR LF at the end", "#\r\nA\r\na\r\nb\r\nc\r\n@\r\nB\r\na\r\nb\r\nc"},
  };
  for (const Case& c : cases) EXPECT_NE(BrokenPromise(in, c.Output), "") << c.Why;
  // The counterpart: a right result must raise no complaint, or a checker that always complains
  // would pass the loop.
  EXPECT_EQ(BrokenPromise(in, RepairAndSortInMemory(in)), "");
}

}  // namespace
