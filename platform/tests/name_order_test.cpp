// The order of names: unsigned bytes, a name that begins another first, equal names in
// the order of their positions, on names built to meet at the edges of the sort's keys.
#include "platform/name_order.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace {

std::vector<std::size_t> ReferenceOrder(const std::vector<std::string>& names) {
  std::vector<std::size_t> order(names.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return NameBelow(names[a], names[b]); });
  return order;
}

std::vector<std::size_t> OrderOf(const std::vector<std::string>& names) {
  const std::vector<std::string_view> views(names.begin(), names.end());
  return StableNameOrder(views);
}

}  // namespace

TEST(NameOrder, NamesCompareAsUnsignedBytesWithPrefixesFirst) {
  struct Case {
    std::string A, B;
    bool Below;
  } cases[] = {
      {"a", "b", true},         {"b", "a", false},          {"a", "a", false},
      {"Al", "Ala", true},      {"Ala", "Al", false},       {"", "a", true},
      {"", "", false},          {"Z", "a", true},           {"z", "\x9c", true},  // ASCII below Ł
      {"\x9c", "\xa1", true},   {"\xa1", "\x9c", false},    {"a\x00", "a", false},
      {"a", std::string("a\0", 2), true},
  };
  for (const Case& c : cases) EXPECT_EQ(NameBelow(c.A, c.B), c.Below) << c.A << " / " << c.B;
}

TEST(NameOrder, TheOrderIsAStableSortByTheseBytes) {
  // The shapes a sort by words of 8 and keys of 24 bytes meets at its edges: names that
  // end on a word or a key, shorter than a word, alike for long stretches, all alike.
  const std::string shared = "Przedsi\x91" "biorstwo Handlowe Us\x92ugowe";  // longer than one key
  std::vector<std::string> fixed = {shared + " Alfa", shared, shared + " Alfa Beta", shared + "-B", shared + " Alfa",
                                    std::string(7, 'P'), std::string(8, 'P'), std::string(9, 'P'),
                                    std::string(23, 'P'), std::string(24, 'P'), std::string(25, 'P'),
                                    std::string(48, 'P'), std::string(24, 'P') + std::string(1, '\0'),
                                    std::string("ab\0", 3), "ab", std::string("ab\0c", 4), "", "", "\xff"};
  EXPECT_EQ(OrderOf(fixed), ReferenceOrder(fixed));

  std::mt19937 rng(20010723);
  const char alphabet[] = {'\0', 'P', 'a', '\xA1', ' '};
  for (int round = 0; round < 200; ++round) {
    // Many names of few shapes, so that the large buckets of the sort are reached too.
    const std::size_t count = round < 150 ? rng() % 300 : 2000 + rng() % 3000;
    std::vector<std::string> names;
    for (std::size_t i = 0; i < count; ++i) {
      std::string name(rng() % 80, 'P');
      for (char& c : name)
        if (rng() % 12 == 0) c = alphabet[rng() % std::size(alphabet)];
      names.push_back(name);
    }
    ASSERT_EQ(OrderOf(names), ReferenceOrder(names)) << "round " << round;
  }
}

TEST(NameOrder, AMillionEqualNamesKeepTheirPositions) {
  const std::vector<std::string> names(1000000, std::string(66, 'N'));
  const std::vector<std::size_t> order = OrderOf(names);
  for (std::size_t i = 0; i < order.size(); ++i) ASSERT_EQ(order[i], i);
}
