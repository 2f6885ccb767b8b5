// The sort's order against a plain stable sort by kind and unsigned name bytes, on names
// built to meet at the edges of the sort's keys (long shared beginnings, zero bytes,
// names that end where a key stretch ends).
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "ordan2/record_list.h"
#include "ordan2/sort_records.h"

namespace {

struct Named {
  char Code;
  std::string Name;
};

// Sorts positions, not records, so the result can be compared directly with SortedOrder. Positions
// also show whether records of equal kind and name kept their input order, which the names alone
// could not.
std::vector<std::size_t> ReferenceOrder(const std::vector<Named>& in) {
  auto rank = [](char c) { return c == '#' ? 0 : c == '@' ? 1 : c == '&' ? 2 : 3; };
  std::vector<std::size_t> order(in.size());
  for (std::size_t i = 0; i < in.size(); ++i) order[i] = i;
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    if (rank(in[a].Code) != rank(in[b].Code)) return rank(in[a].Code) < rank(in[b].Code);
    const std::string &x = in[a].Name, &y = in[b].Name;
    return std::lexicographical_compare(x.begin(), x.end(), y.begin(), y.end(), [](char p, char q) {
      return static_cast<unsigned char>(p) < static_cast<unsigned char>(q);
    });
  });
  return order;
}

// All fields after the name are the same "-", so only kind and name can decide the order. A record
// with & gets two of them and the others three, to fill the number of lines its kind has.
std::vector<std::size_t> ToolOrder(const std::vector<Named>& in) {
  RecordList list;
  for (const Named& n : in) {
    std::string bytes = std::string(1, n.Code) + "\r\n" + n.Name + "\r\n-\r\n-\r\n";
    if (n.Code != '&') bytes += "-\r\n";
    AppendRecord(list, bytes);
  }
  return SortedOrder(list);
}

TEST(SortOrder, NamesMeetingAtTheKeyEdgesComeOutAsAStableByteSort) {
  // The literal is split because the b after \x91 would otherwise be read as another hex digit.
  const std::string shared = "Przedsi\x91" "biorstwo Handlowe";  // longer than one stretch
  // "ab" and "ab" with a zero byte must stay apart, though keys padded with zeros would look
  // equal. The first and fifth entries are identical and must come out in that order, as must the
  // two names of 2000 letters.
  std::vector<Named> fixed = {
      {'@', shared + " Alfa"}, {'@', shared}, {'@', shared + " Alfa Beta"}, {'@', shared + "-Us\x92ugowe"},
      {'@', shared + " Alfa"}, {'@', std::string(13, 'P')}, {'@', std::string(14, 'P')},
      {'@', std::string(15, 'P')}, {'@', std::string(29, 'P')}, {'@', std::string(30, 'P')},
      {'@', std::string(14, 'P') + "a"}, {'@', std::string(14, 'P') + std::string(1, '\0')},
      {'@', std::string("ab\0", 3)}, {'@', "ab"}, {'@', std::string("ab\0c", 4)}, {'@', ""},
      {'#', shared}, {'$', ""}, {'&', shared + " Alfa"}, {'@', std::string(2000, 'P')},
      {'@', std::string(2000, 'P')},
  };
  EXPECT_EQ(ToolOrder(fixed), ReferenceOrder(fixed));

  // The fixed seed repeats the same rounds under the same library, so the round number in a
  // failure is enough to find it again.
  std::mt19937 rng(7);
  const char alphabet[] = {'\0', 'P', 'a', '\xA1', ' '};
  const char codes[] = {'#', '@', '&', '$'};
  for (int round = 0; round < 50; ++round) {
    std::vector<Named> names;
    int count = std::uniform_int_distribution<int>(0, 300)(rng);
    for (int i = 0; i < count; ++i) {
      // Long runs of one letter make names that share long beginnings.
      std::size_t len = std::uniform_int_distribution<std::size_t>(0, 40)(rng);
      std::string name(len, 'P');
      // Each letter has one chance in ten of being redrawn, so most names stay close to a plain
      // run of P.
      for (std::size_t k = 0; k < len; ++k)
        if (std::uniform_int_distribution<int>(0, 9)(rng) == 0)
          name[k] = alphabet[std::uniform_int_distribution<int>(0, 4)(rng)];
      names.push_back({codes[std::uniform_int_distribution<int>(0, 3)(rng)], name});
    }
    ASSERT_EQ(ToolOrder(names), ReferenceOrder(names)) << "round " << round;
  }
}

}  // namespace
