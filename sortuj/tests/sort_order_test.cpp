// The order of the sorted rewrite: groups, names as unsigned bytes, and the order of
// equal names (stable for buyers and goods, the exchange sort's for sellers and
// creditors).
#include <gtest/gtest.h>

#include <random>

#include "platform/codepage.h"
#include "sortuj/name_order.h"
#include "tests/support/scratch_files.h"
#include "tests/support/tmux_session.h"
#include "tests/support/tool_process.h"

namespace {

using Lines = std::vector<std::string>;

// A five-line record for sellers, buyers and creditors; goods have four lines and are written out
// by hand. The last two lines are the same in each record, so the address tells records with equal
// names apart.
Lines Party(const char* code, std::string name, std::string address) {
  return {code, std::move(name), std::move(address), "konto", "nip"};
}

Lines Join(std::initializer_list<Lines> parts) {
  Lines out;
  for (const Lines& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

// Runs the real tool on a file of these lines and returns what it left there. A wrong exit code is
// noted without stopping, so the caller's comparison still shows the lines that came out.
Lines SortedBySortuj(const Lines& input) {
  std::string dir = ScratchDir("sortuj-order");
  WriteFileBytes(dir + "/DANE.DAT", Crlf(input));
  ToolRun run = RunTool("sortuj", dir, {"dane", "/s"});
  EXPECT_EQ(run.ExitCode, 0);
  std::string out = ReadFileBytes(dir + "/DANE.DAT");
  Lines lines;
  // Each step needs the CR LF that ends a line, the last line included, and goes 2 bytes past it:
  // "@" and "Adam" start at 0 and 3, and 9, the size, ends the loop.
  for (std::size_t at = 0; at < out.size();) {
    std::size_t end = out.find("\r\n", at);
    lines.push_back(out.substr(at, end - at));
    at = end + 2;
  }
  return lines;
}

// A table of records "#", name, tag (to tell equal names apart), "-", "-".
struct Table {
  DataLines Lines;
  std::vector<LineRef> Records;
};

Table MakeTable(const std::vector<std::string>& names) {
  Table t;
  for (std::size_t i = 0; i < names.size(); ++i) {
    // Taken before the record's own lines are added, so that the reference stands for its "#"
    // line.
    t.Records.push_back(EndOfLines(t.Lines));
    for (std::string_view l : {std::string_view("#"), std::string_view(names[i])}) AppendLine(t.Lines, l);
    AppendLine(t.Lines, std::to_string(i));
    AppendLine(t.Lines, "-");
    AppendLine(t.Lines, "-");
  }
  return t;
}

}  // namespace

// Equal names are told apart by their numbers. For sellers B1, B2, A3 the exchange sort swaps A3
// with B1 and leaves the equal B2 and B1 alone, which gives A3, B2, B1; a stable sort would give
// A3, B1, B2. In the last case the rewritten names are also cut to 100 characters.
TEST(SortujOrder, GroupsAndNamesComeOutInOrder) {
  struct Case {
    const char* Name;
    Lines Input, Output;
  } cases[] = {
      {"one of each kind, in any order",
       Join({Party("$", "K", "1"), {"&", "T", "x", "7"}, Party("@", "N", "2"), Party("#", "S", "3")}),
       Join({Party("#", "S", "3"), Party("@", "N", "2"), {"&", "T", "x", "7"}, Party("$", "K", "1")})},
      {"sellers b, A, a", Join({Party("#", "b", "1"), Party("#", "A", "2"), Party("#", "a", "3")}),
       Join({Party("#", "A", "2"), Party("#", "a", "3"), Party("#", "b", "1")})},
      {"Polish letters after ASCII, L-stroke below Z-dot, prefixes first",
       Join({Party("@", std::string("Żuraw"_mz), "1"), Party("@", std::string("Łoś"_mz), "2"), Party("@", "apteka", "3"),
             Party("@", "Zenon", "4"), Party("@", "Ala Ma", "5"), Party("@", "Ala", "6"), Party("@", "Al", "7")}),
       Join({Party("@", "Al", "7"), Party("@", "Ala", "6"), Party("@", "Ala Ma", "5"), Party("@", "Zenon", "4"),
             Party("@", "apteka", "3"), Party("@", std::string("Łoś"_mz), "2"), Party("@", std::string("Żuraw"_mz), "1")})},
      {"equal buyer names keep their file order",
       Join({Party("@", "Kowal", "1"), Party("@", "Adam", "2"), Party("@", "Kowal", "3"), Party("@", "Kowal", "4")}),
       Join({Party("@", "Adam", "2"), Party("@", "Kowal", "1"), Party("@", "Kowal", "3"), Party("@", "Kowal", "4")})},
      {"equal goods names keep their file order", {"&", std::string("Pióro"_mz), "b", "1", "&", std::string("Pióro"_mz), "a", "2"},
       {"&", std::string("Pióro"_mz), "b", "1", "&", std::string("Pióro"_mz), "a", "2"}},
      {"equal seller names in the exchange sort's order",
       Join({Party("#", "B", "1"), Party("#", "B", "2"), Party("#", "A", "3")}),
       Join({Party("#", "A", "3"), Party("#", "B", "2"), Party("#", "B", "1")})},
      {"equal creditor names in the exchange sort's order",
       Join({Party("$", "B", "1"), Party("$", "B", "2"), Party("$", "A", "3"), Party("$", "B", "4")}),
       Join({Party("$", "A", "3"), Party("$", "B", "2"), Party("$", "B", "1"), Party("$", "B", "4")})},
      {"names equal in their first 100 characters are equal",
       Join({Party("@", std::string(100, 'N') + "b", "1"), Party("@", std::string(100, 'N') + "a", "2")}),
       Join({Party("@", std::string(100, 'N'), "1"), Party("@", std::string(100, 'N'), "2")})},
  };
  for (const Case& c : cases) EXPECT_EQ(SortedBySortuj(c.Input), c.Output) << c.Name;
}

TEST(SortujOrder, TheFastExchangeOrderIsTheExchangeSortsOrder) {
  std::mt19937 rng(20000112);
  // Holds the empty name, a name that is the start of another (A and AB) and bytes above 0x7F,
  // which would come before the letters if compared as signed characters.
  const std::vector<std::string> alphabet = {"", "A", "B", "a", "\x9c", "AB", "B\xa1"};
  for (int round = 0; round < 400; ++round) {
    // The first 300 rounds have 0 to 39 names, the last 100 have 0 to 399.
    std::size_t n = rng() % (round < 300 ? 40 : 400);
    // Names come from the first 1 to 7 entries: with 1 all are empty, with 2 they are "" or "A".
    // Few kinds mean many ties, where an exchange sort and a stable one part.
    std::size_t kinds = 1 + rng() % alphabet.size();
    std::vector<std::string> names;
    for (std::size_t i = 0; i < n; ++i) names.push_back(alphabet[rng() % kinds]);
    Table literal = MakeTable(names), fast = MakeTable(names);
    ExchangeSort(literal.Lines, literal.Records);
    ExchangeSortOrderFast(fast.Lines, fast.Records);
    // Both tables were built from the same names, so equal references mean the same records in the
    // same order.
    ASSERT_EQ(fast.Records, literal.Records) << "round " << round << ", " << n << " names";
  }
}

TEST(SortujOrder, LargeTablesTakeTheFastFormWithTheSameResult) {
  std::mt19937 rng(7);
  std::vector<std::string> names;
  // Four possible names over more than ExchangeSortLimit records make long runs of ties.
  for (std::size_t i = 0; i < ExchangeSortLimit + 1500; ++i) names.push_back(std::string(1, "ABCD"[rng() % 4]));
  Table literal = MakeTable(names), used = MakeTable(names);
  ExchangeSort(literal.Lines, literal.Records);
  SortAsExchangeSort(used.Lines, used.Records);
  EXPECT_EQ(used.Records, literal.Records);
}
