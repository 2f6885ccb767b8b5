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
// as one number: a large sort then touches each name about once per 24 bytes that it
// shares with others, not once per comparison. Names that are alike in their whole key
// and go on past it are keyed again from further on and sorted among themselves.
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
  std::size_t Begin, End;  // items [Begin, End), alike in their names before Offset
  std::size_t Offset;      // where their keys are to be made from
  bool Ascending;          // in the order of their positions
};

// Where two names alike before `from` part, or `limit` when they go alike up to it.
std::size_t PartAt(std::string_view a, std::string_view b, std::size_t from, std::size_t limit) {
  std::size_t k = from;
  while (k + 8 <= limit && BigEndian(a.data() + k) == BigEndian(b.data() + k)) k += 8;
  while (k < limit && a[k] == b[k]) ++k;
  return k;
}

// How far the names of an ascending run all go alike with its first name (they are
// known alike before its offset); `oneName` tells whether they are all that name.
std::size_t SharedLength(const OrderItem* items, const Run& run, std::span<const std::string_view> names,
                         bool& oneName) {
  const std::string_view first = names[items[run.Begin].Position()];
  std::size_t shared = first.size();
  oneName = true;
  for (std::size_t i = run.Begin + 1; i < run.End; ++i) {
    const std::string_view name = names[items[i].Position()];
    oneName = oneName && name.size() == first.size();
    shared = PartAt(first, name, run.Offset, std::min(shared, name.size()));
  }
  oneName = oneName && shared == first.size();
  return shared;
}

}  // namespace

std::vector<std::size_t> StableNameOrder(std::span<const std::string_view> names) {
  const std::size_t n = names.size();
  std::vector<OrderItem> order;
  ReserveMemory(order, n);
  order.resize(n);
  // The first keys, and how far all names go alike with the first one, found while each
  // name is at hand: a file of one name needs no sort, and one of names with a long
  // shared beginning is keyed from where they part.
  // (Of no use once they part within the first key: then it is no longer followed.)
  std::size_t shared = n ? names[0].size() : 0;
  bool sameLength = true;
  for (std::size_t i = 0; i < n; ++i) {
    order[i].Rest = i;
    LoadKey(order[i], names[i], 0);
    if (shared < KeyBytes && shared < names[0].size()) continue;
    sameLength = sameLength && names[i].size() == names[0].size();
    shared = PartAt(names[0], names[i], 0, std::min(shared, names[i].size()));
  }
  const bool oneName = n == 0 || (sameLength && shared == names[0].size());
  const std::size_t from = !oneName && shared >= KeyBytes ? shared : 0;
  if (from > 0)
    for (std::size_t i = 0; i < n; ++i) LoadKey(order[i], names[i], from);
  // Deeper for all runs still tied, until every name has ended. A run whose items stand
  // in the order of their positions (as items of equal names mostly do) is read straight
  // through, which reads the names one after another, and it jumps at once over all that
  // its names share: a run of one name is then settled in a single reading. The others
  // go 24 bytes deeper and have their names read in the order of the positions too,
  // through a table of where the item of each position stands.
  std::vector<Run> runs, tied;
  if (!oneName) runs.push_back({0, n, from, false});
  constexpr std::size_t NotTied = ~std::size_t{0};
  std::vector<std::size_t> slotOf;
  while (!runs.empty()) {
    tied.clear();
    bool scattered = false;
    for (const Run& run : runs) {
      SortItems(order.data() + run.Begin, run.End - run.Begin);
      for (std::size_t i = run.Begin; i < run.End;) {
        std::size_t j = i + 1;
        bool ascending = true;
        for (; j < run.End && SameKey(order[j], order[i]); ++j)
          ascending = ascending && order[j - 1].Position() < order[j].Position();
        if (j - i > 1 && order[i].KeyLength() == KeyBytes) {
          Run next{i, j, run.Offset + KeyBytes, ascending};
          bool allEqual = false;
          if (ascending) next.Offset = SharedLength(order.data(), next, names, allEqual);
          if (!allEqual) tied.push_back(next);
          scattered = scattered || !ascending;
        }
        i = j;
      }
    }
    for (const Run& run : tied)
      if (run.Ascending)
        for (std::size_t i = run.Begin; i < run.End; ++i) LoadKey(order[i], names[order[i].Position()], run.Offset);
    if (scattered) {
      if (slotOf.empty()) slotOf.assign(n, NotTied);
      // Both loops store all over a large table: the lines stored to are asked for some
      // steps ahead. Until its new key is made, an item holds in its key the offset to
      // make it from.
      constexpr std::size_t Ahead = 16;
      for (const Run& run : tied) {
        if (run.Ascending) continue;
        for (std::size_t i = run.Begin; i < run.End; ++i) {
          if (i + Ahead < run.End) __builtin_prefetch(&slotOf[order[i + Ahead].Position()], 1);
          slotOf[order[i].Position()] = i;
          order[i].Key[0] = run.Offset;
        }
      }
      for (std::size_t pos = 0; pos < n; ++pos) {
        if (pos + Ahead < n && slotOf[pos + Ahead] != NotTied) __builtin_prefetch(&order[slotOf[pos + Ahead]], 1);
        if (slotOf[pos] == NotTied) continue;
        OrderItem& item = order[slotOf[pos]];
        LoadKey(item, names[pos], static_cast<std::size_t>(item.Key[0]));
        slotOf[pos] = NotTied;
      }
    }
    runs.swap(tied);
  }
  std::vector<std::size_t> positions;
  ReserveMemory(positions, n);
  positions.resize(n);
  for (std::size_t i = 0; i < n; ++i) positions[i] = order[i].Position();
  return positions;
}
