#include "sortuj/name_order.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "platform/memory.h"
#include "platform/textfile.h"
#include "platform/word_sort.h"
#include "sortuj/record_groups.h"

bool NameBelow(std::string_view a, std::string_view b) {
  std::size_t n = std::min(a.size(), b.size());
  int c = n ? std::memcmp(a.data(), b.data(), n) : 0;
  return c < 0 || (c == 0 && a.size() < b.size());
}

namespace {

// Sorting by 24 bytes of the names at a time, with the keys held in the items: a large
// sort then touches each record's line once per 24 bytes of the names it shares, instead
// of once per comparison.
constexpr int KeyWords = 3;
constexpr std::size_t KeyBytes = 8 * KeyWords;

struct OrderItem {
  uint64_t Key[KeyWords];  // the name's bytes from the current offset, zero-padded
  uint64_t Rest;           // how many of them the name has (0..24), then the file position
  std::size_t Index() const { return static_cast<std::size_t>(Rest & PositionMask); }
  std::size_t KeyLength() const { return static_cast<std::size_t>(Rest >> 56); }
  static constexpr uint64_t PositionMask = (uint64_t{1} << 56) - 1;
};

bool SameKey(const OrderItem& a, const OrderItem& b) {
  for (int w = 0; w < KeyWords; ++w)
    if (a.Key[w] != b.Key[w]) return false;
  return a.KeyLength() == b.KeyLength();
}

uint64_t BigEndianBytes(std::string_view name, std::size_t from) {
  if (from + 8 <= name.size()) {
    uint64_t word;
    std::memcpy(&word, name.data() + from, 8);
    return __builtin_bswap64(word);
  }
  uint64_t word = 0;
  for (std::size_t i = from; i < from + 8; ++i) word = (word << 8) | (i < name.size() ? static_cast<unsigned char>(name[i]) : 0u);
  return word;
}

// A name that ends within the key has fewer bytes there: with the bytes equal, it is the
// beginning of the other name and comes first.
void LoadKey(OrderItem& item, std::string_view name, std::size_t offset) {
  for (int w = 0; w < KeyWords; ++w) item.Key[w] = BigEndianBytes(name, offset + 8 * static_cast<std::size_t>(w));
  uint64_t length = name.size() > offset ? std::min<uint64_t>(name.size() - offset, KeyBytes) : 0;
  item.Rest = (length << 56) | item.Index();
}

// The items as the numbers the sort orders by: the key, then Rest. Items of one key
// whose names go on past it are left in any order: the next depth sorts them.
void SortItems(OrderItem* items, std::size_t n) {
  SortByWords<KeyWords + 1>(
      items, n,
      [](const OrderItem& item, auto word) {
        if constexpr (decltype(word)::value < KeyWords) return item.Key[decltype(word)::value];
        else return item.Rest;
      },
      [](const OrderItem& item, unsigned b) { return b > KeyBytes && item.KeyLength() == KeyBytes; });
}

// Positions of the records in name order, equal names in file order. The sort goes
// 24 bytes deeper for the names still tied, one depth at a time; the keys of each depth
// are read in file order, which keeps the reading of the lines sequential.
std::vector<OrderItem> StableNameOrder(const DataLines& lines, const std::vector<LineRef>& records) {
  const std::size_t n = records.size();
  std::vector<OrderItem> order;
  ReserveMemory(order, n);
  order.resize(n);
  for (std::size_t i = 0; i < n; ++i) {
    order[i].Rest = i;
    LoadKey(order[i], NameOf(lines, records[i]), 0);
  }
  struct Run {
    std::size_t Begin, End;
  };
  std::vector<Run> runs{{0, n}}, tied;
  constexpr std::size_t NotTied = ~std::size_t{0};
  std::vector<std::size_t> slotOf;  // where the record of each position stands in `order`
  for (std::size_t offset = 0;; offset += KeyBytes) {
    tied.clear();
    for (const Run& run : runs) {
      SortItems(order.data() + run.Begin, run.End - run.Begin);
      for (std::size_t i = run.Begin; i < run.End;) {
        std::size_t j = i + 1;
        while (j < run.End && SameKey(order[j], order[i])) ++j;
        if (j - i > 1 && order[i].KeyLength() == KeyBytes) tied.push_back({i, j});
        i = j;
      }
    }
    if (tied.empty()) break;
    if (slotOf.empty()) slotOf.assign(n, NotTied);
    // Both loops store all over a large table: the lines stored to are asked for some
    // steps ahead.
    constexpr std::size_t Ahead = 16;
    for (const Run& run : tied)
      for (std::size_t i = run.Begin; i < run.End; ++i) {
        if (i + Ahead < run.End) __builtin_prefetch(&slotOf[order[i + Ahead].Index()], 1);
        slotOf[order[i].Index()] = i;
      }
    for (std::size_t pos = 0; pos < n; ++pos) {
      if (pos + Ahead < n && slotOf[pos + Ahead] != NotTied) __builtin_prefetch(&order[slotOf[pos + Ahead]], 1);
      if (slotOf[pos] == NotTied) continue;
      LoadKey(order[slotOf[pos]], NameOf(lines, records[pos]), offset + KeyBytes);
      slotOf[pos] = NotTied;
    }
    runs.swap(tied);
  }
  return order;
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
  std::vector<OrderItem> order = StableNameOrder(lines, records);
  std::vector<std::size_t> positions(order.size());
  for (std::size_t i = 0; i < order.size(); ++i) positions[i] = order[i].Index();
  return positions;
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
  std::vector<OrderItem> order = StableNameOrder(lines, records);
  std::vector<LineRef> sorted;
  sorted.reserve(n);
  PositionCounts smaller(n);
  std::vector<std::size_t> positions, between, placed;
  for (std::size_t i = 0; i < n;) {
    std::string_view name = NameOf(lines, records[order[i].Index()]);
    std::size_t j = i + 1;
    while (j < n && NameOf(lines, records[order[j].Index()]) == name) ++j;
    const std::size_t g = j - i;
    positions.assign(g, 0);
    for (std::size_t k = 0; k < g; ++k) positions[k] = order[i + k].Index();  // ascending: the sort is stable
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
