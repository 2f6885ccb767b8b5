#include "platform/name_order.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "platform/memory.h"
#include "platform/word_sort.h"

bool NameBelow(std::string_view a, std::string_view b) {
  std::size_t n = std::min(a.size(), b.size());
  int c = n ? std::memcmp(a.data(), b.data(), n) : 0;
  return c < 0 || (c == 0 && a.size() < b.size());
}

// Comparing the names themselves would fetch two far-apart records from memory for
// every comparison. Instead every item carries a key of 24 bytes of its name, compared
// as one number: a large sort then touches each name once per 24 bytes that it shares
// with others, not once per comparison. Names that are alike in their whole key and go
// on past it are keyed again from the next 24 bytes and sorted among themselves, until
// every name has ended.
namespace {

constexpr int KeyWords = 3;
constexpr std::size_t KeyBytes = 8 * KeyWords;

struct OrderItem {
  uint64_t Key[KeyWords];  // the name's bytes from the current offset, zero-padded
  uint64_t Rest;           // how many of them the name has (0..24), then the position
  std::size_t Position() const { return static_cast<std::size_t>(Rest & PositionMask); }
  std::size_t KeyLength() const { return static_cast<std::size_t>(Rest >> 56); }
  static constexpr uint64_t PositionMask = (uint64_t{1} << 56) - 1;
};

bool SameKey(const OrderItem& a, const OrderItem& b) {
  for (int w = 0; w < KeyWords; ++w)
    if (a.Key[w] != b.Key[w]) return false;
  return a.KeyLength() == b.KeyLength();
}

uint64_t BigEndian(const char* bytes) {
  uint64_t word;
  std::memcpy(&word, bytes, 8);
  return __builtin_bswap64(word);
}

// Eight bytes of the name from `from` on, zeros past its end. A word that the name's
// end cuts is the name's last eight bytes moved up, so that no byte is read past it.
uint64_t WordAt(std::string_view name, std::size_t from) {
  const std::size_t size = name.size();
  if (from + 8 <= size) return BigEndian(name.data() + from);
  if (from >= size) return 0;
  const unsigned missingBits = static_cast<unsigned>(8 * (from + 8 - size));
  if (size >= 8) return BigEndian(name.data() + size - 8) << missingBits;
  uint64_t word = 0;
  for (std::size_t i = from; i < size; ++i) word = (word << 8) | static_cast<unsigned char>(name[i]);
  return word << missingBits;
}

// A name that ends within the key has fewer bytes there: with the bytes equal, it is the
// beginning of the other name and comes first.
void LoadKey(OrderItem& item, std::string_view name, std::size_t offset) {
  for (int w = 0; w < KeyWords; ++w) item.Key[w] = WordAt(name, offset + 8 * static_cast<std::size_t>(w));
  const uint64_t length = name.size() > offset ? std::min<uint64_t>(name.size() - offset, KeyBytes) : 0;
  item.Rest = (length << 56) | item.Position();
}

// The items as the numbers the sort orders by: the key, then Rest. Items of one key
// whose names go on past it are left in any order: the next offset sorts them.
void SortItems(OrderItem* items, std::size_t n) {
  SortByWords<KeyWords + 1>(
      items, n,
      [](const OrderItem& item, auto word) {
        if constexpr (decltype(word)::value < KeyWords) return item.Key[decltype(word)::value];
        else return item.Rest;
      },
      [](const OrderItem& item, unsigned b) { return b > KeyBytes && item.KeyLength() == KeyBytes; });
}

struct Run {
  std::size_t Begin, End;  // items [Begin, End), alike in their names so far
};

}  // namespace

std::vector<std::size_t> StableNameOrder(std::span<const std::string_view> names) {
  const std::size_t n = names.size();
  std::vector<OrderItem> order;
  ReserveMemory(order, n);
  order.resize(n);
  for (std::size_t i = 0; i < n; ++i) {
    order[i].Rest = i;
    LoadKey(order[i], names[i], 0);
  }
  // One offset deeper at a time for all runs still tied. The new keys are made in the
  // order of the positions, which reads the names one after another instead of from all
  // over memory.
  std::vector<Run> runs{{0, n}}, tied;
  constexpr std::size_t NotTied = ~std::size_t{0};
  std::vector<std::size_t> slotOf;  // where the item of each position stands in `order`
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
        if (i + Ahead < run.End) __builtin_prefetch(&slotOf[order[i + Ahead].Position()], 1);
        slotOf[order[i].Position()] = i;
      }
    for (std::size_t pos = 0; pos < n; ++pos) {
      if (pos + Ahead < n && slotOf[pos + Ahead] != NotTied) __builtin_prefetch(&order[slotOf[pos + Ahead]], 1);
      if (slotOf[pos] == NotTied) continue;
      LoadKey(order[slotOf[pos]], names[pos], offset + KeyBytes);
      slotOf[pos] = NotTied;
    }
    runs.swap(tied);
  }
  std::vector<std::size_t> positions;
  ReserveMemory(positions, n);
  positions.resize(n);
  for (std::size_t i = 0; i < n; ++i) positions[i] = order[i].Position();
  return positions;
}
