/*
 * Sorts random two-word keys with SortByWords and compares the result with that of
 * std::stable_sort.
 */
#include "platform/word_sort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

namespace {
struct Item {
  uint64_t Key[2];
};
}  // namespace

TEST(WordSort, OrdersAsTheNumbersTheWordsMake) {
  std::mt19937_64 random(7);
  std::vector<Item> items(5000);
  for (std::size_t i = 0; i < items.size(); ++i) {
    // Few distinct high bytes and long shared stretches, as names of one firm's branches.
    items[i].Key[0] = (random() % 4) << 56 | 0x0041414141414141ull;
    // 4 high bytes times 64 low values make at most 256 different keys, so 5000 items hold many
    // equal ones.
    items[i].Key[1] = random() % 64;
  }
  // The number of the word comes as a type with a constant value, so the key index is fixed at
  // compile time.
  auto word = [](const Item& item, auto w) { return item.Key[decltype(w)::value]; };
  std::vector<Item> sorted = items;
  SortByWords<2>(sorted.data(), sorted.size(), word, [](const Item&, unsigned) { return false; });
  std::vector<Item> expected = items;
  std::stable_sort(expected.begin(), expected.end(), [](const Item& a, const Item& b) {
    return a.Key[0] != b.Key[0] ? a.Key[0] < b.Key[0] : a.Key[1] < b.Key[1];
  });
  for (std::size_t i = 0; i < items.size(); ++i) {
    EXPECT_EQ(sorted[i].Key[0], expected[i].Key[0]);
    EXPECT_EQ(sorted[i].Key[1], expected[i].Key[1]);
  }
}
