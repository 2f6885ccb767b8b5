#include "sortuj/name_order.h"

#include <algorithm>

#include "platform/memory.h"
#include "platform/name_order.h"
#include "sortuj/record_groups.h"

namespace {

std::vector<std::string_view> NamesOf(const DataLines& lines, const std::vector<LineRef>& records) {
  std::vector<std::string_view> names;
  ReserveMemory(names, records.size());
  for (LineRef code : records) names.push_back(NameOf(lines, code));
  return names;
}

// Counts over positions 0..n-1 (a Fenwick tree).
struct PositionCounts {
  std::vector<std::size_t> Tree;
  explicit PositionCounts(std::size_t n, bool allSet = false) : Tree(n + 1, 0) {
    if (allSet)
      for (std::size_t i = 1; i <= n; ++i) Tree[i] = i & (~i + 1);
  }
  void Add(std::size_t pos, long delta) {
    for (std::size_t i = pos + 1; i < Tree.size(); i += i & (~i + 1))
      Tree[i] = static_cast<std::size_t>(static_cast<long>(Tree[i]) + delta);
  }
  // How many of the positions below `end` are counted.
  std::size_t Below(std::size_t end) const {
    std::size_t sum = 0;
    for (std::size_t i = end; i > 0; i -= i & (~i + 1)) sum += Tree[i];
    return sum;
  }
  // The position of the k-th counted one (from 0).
  std::size_t Kth(std::size_t k) const {
    std::size_t pos = 0, step = 1;
    while (step * 2 < Tree.size()) step *= 2;
    std::size_t rest = k + 1;
    for (; step; step /= 2)
      if (pos + step < Tree.size() && Tree[pos + step] < rest) {
        pos += step;
        rest -= Tree[pos];
      }
    return pos;
  }
};

}  // namespace

std::vector<std::size_t> NameOrder(const DataLines& lines, const std::vector<LineRef>& records) {
  return StableNameOrder(NamesOf(lines, records));
}

void ExchangeSort(const DataLines& lines, std::vector<LineRef>& records) {
  std::vector<std::string_view> names(records.size());
  for (std::size_t i = 0; i < records.size(); ++i) names[i] = NameOf(lines, records[i]);
  for (std::size_t i = 0; i < records.size(); ++i)
    for (std::size_t j = i; j < records.size(); ++j)
      if (NameBelow(names[j], names[i])) {
        std::swap(names[i], names[j]);
        std::swap(records[i], records[j]);
      }
}

// The exchange sort leaves the names ascending; only the order within a run of equal
// names needs working out. Restricted to the entries with names up to a name K, the
// sort runs as it would on those entries alone, and there each entry below K that
// turns up while entries named K wait in front moves the first of them behind the
// others. So the order of the K entries follows from the number of smaller entries
// between each of them and the next, which is counted here and unwound from the last
// entry back to the first.
void ExchangeSortOrderFast(const DataLines& lines, std::vector<LineRef>& records) {
  const std::size_t n = records.size();
  const std::vector<std::string_view> names = NamesOf(lines, records);
  const std::vector<std::size_t> order = StableNameOrder(names);
  std::vector<LineRef> sorted;
  sorted.reserve(n);
  PositionCounts smaller(n);
  std::vector<std::size_t> positions, between, placed;
  for (std::size_t i = 0; i < n;) {
    const std::string_view name = names[order[i]];
    std::size_t j = i + 1;
    while (j < n && names[order[j]] == name) ++j;
    const std::size_t g = j - i;
    positions.assign(g, 0);
    for (std::size_t k = 0; k < g; ++k) positions[k] = order[i + k];  // ascending: the sort is stable
    if (g == 1) {
      sorted.push_back(records[positions[0]]);
    } else {
      between.assign(g, 0);
      for (std::size_t k = 0; k < g; ++k) {
        std::size_t until = k + 1 < g ? positions[k + 1] : n;
        between[k] = smaller.Below(until) - smaller.Below(positions[k] + 1);
      }
      PositionCounts freeSlots(g, true);
      placed.assign(g, 0);
      std::size_t turn = 0;
      for (std::size_t m = g; m >= 1; --m) {
        std::size_t r = (between[m - 1] + turn) % m;
        std::size_t slot = freeSlots.Kth(m - 1 - r);
        freeSlots.Add(slot, -1);
        placed[slot] = positions[m - 1];
        turn = m > 1 ? r % (m - 1) : 0;
      }
      for (std::size_t k = 0; k < g; ++k) sorted.push_back(records[placed[k]]);
    }
    for (std::size_t k = 0; k < g; ++k) smaller.Add(positions[k], 1);
    i = j;
  }
  records.swap(sorted);
}

void SortAsExchangeSort(const DataLines& lines, std::vector<LineRef>& records) {
  if (records.size() <= ExchangeSortLimit) ExchangeSort(lines, records);
  else ExchangeSortOrderFast(lines, records);
}
