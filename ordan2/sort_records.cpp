#include "ordan2/sort_records.h"

#include <algorithm>
#include <cstring>

#include "ordan2/texts.h"
#include "platform/memory.h"
#include "platform/textfile.h"
#include "platform/word_sort.h"

// Comparing names in the records themselves would fetch two far-apart records from
// memory for every comparison. Instead every place carries a key: 24 bytes compared as
// one number, holding the kind rank (first stretch only), the next bytes of the name
// padded with zeros, and a last byte that is the number of name bytes left when the name
// ends within the stretch, or one more than the stretch when it goes on. Keys order
// places exactly as the names do, except that two names that go on past their stretch
// with equal bytes are not told apart: such runs are keyed again from the next stretch
// and sorted among themselves, until every name has ended.
namespace {

constexpr std::size_t KeyBytes = 8 * KeyWords;
constexpr std::size_t NameBytesFirst = KeyBytes - 2;  // after the rank, before the end byte
constexpr std::size_t NameBytesLater = KeyBytes - 1;

uint64_t BigEndian(const unsigned char* b) {
  uint64_t v;
  std::memcpy(&v, b, 8);
  return __builtin_bswap64(v);
}

void KeyPlace(SortedPlace& place, const WorkRecord& record, std::size_t from) {
  const std::string_view name = RecordName(record);
  const std::size_t at = from == 0 ? 1 : 0;  // the rank comes first in the first stretch
  const std::size_t stretch = from == 0 ? NameBytesFirst : NameBytesLater;
  const std::size_t left = name.size() > from ? name.size() - from : 0;
  const std::size_t take = std::min(left, stretch);
  // The key's bytes are read straight from the record where it has them all (before
  // the name stands the line feed of the code line, where the rank goes), and the bytes
  // past the name's end cleared.
  const unsigned char* source = reinterpret_cast<const unsigned char*>(name.data() + from) - at;
  const unsigned char* recordEnd = reinterpret_cast<const unsigned char*>(record.Bytes + record.Length);
  if (take > 0 && recordEnd - source >= static_cast<std::ptrdiff_t>(KeyBytes)) {
    const std::size_t valid = at + take;  // never the last byte
    for (int w = 0; w < KeyWords; ++w) {
      const std::size_t inWord = valid > 8u * w ? std::min<std::size_t>(valid - 8u * w, 8) : 0;
      const uint64_t keep = inWord == 0 ? 0 : ~uint64_t{0} << (64 - 8 * inWord);
      place.Key[w] = BigEndian(source + 8 * w) & keep;
    }
  } else {
    unsigned char key[KeyBytes] = {};
    if (take) std::memcpy(key + at, name.data() + from, take);
    for (int w = 0; w < KeyWords; ++w) place.Key[w] = BigEndian(key + 8 * w);
  }
  if (from == 0) place.Key[0] = (place.Key[0] & ~(uint64_t{0xFF} << 56)) | (uint64_t{static_cast<unsigned char>(KindRank(record.Bytes[0]))} << 56);
  place.Key[KeyWords - 1] |= left > stretch ? stretch + 1 : left;
}

// The end byte of a key whose name goes on past the stretch.
unsigned GoesOnMark(std::size_t from) { return static_cast<unsigned>(from == 0 ? NameBytesFirst : NameBytesLater) + 1; }
unsigned EndByte(const SortedPlace& p) { return static_cast<unsigned>(p.Key[KeyWords - 1] & 0xFF); }

bool SameKey(const SortedPlace& a, const SortedPlace& b) {
  for (int w = 0; w < KeyWords; ++w)
    if (a.Key[w] != b.Key[w]) return false;
  return true;
}

// A place as the numbers the sort orders by: its key, then its index.
constexpr unsigned PlaceWords = KeyWords + 1;
uint64_t WordOfPlace(const SortedPlace& p, auto word) {
  if constexpr (decltype(word)::value < KeyWords) return p.Key[decltype(word)::value];
  else return p.Index;
}

// Places of one key whose names go on past the stretch are left in any order: the next
// stretch sorts them.
void SortPlaces(SortedPlace* places, std::size_t n, std::size_t from) {
  const unsigned goesOn = GoesOnMark(from);
  SortByWords<PlaceWords>(
      places, n, [](const SortedPlace& p, auto word) { return WordOfPlace(p, word); },
      [goesOn](const SortedPlace& p, unsigned b) { return b >= KeyBytes && EndByte(p) == goesOn; });
}

struct Run {
  std::size_t Begin, End;  // places [Begin, End), alike in their key so far
};

}  // namespace

RecordOrder SortedOrder(const RecordList& list) {
  const std::vector<WorkRecord>& records = list.Records;
  const std::size_t n = records.size();
  RecordOrder order;
  ReserveMemory(order, n);
  order.resize(n);
  for (std::size_t i = 0; i < n; ++i) {
    order[i].Index = i;
    KeyPlace(order[i], records[i], 0);
  }
  // One stretch deeper at a time for all runs still tied. The new keys are made in file
  // order, which reads the records one after another instead of from all over memory.
  std::vector<Run> runs = {{0, n}}, tied;
  constexpr std::size_t NotTied = ~std::size_t{0};
  std::vector<std::size_t> slotOf;  // where the place of each record stands in `order`
  for (std::size_t from = 0;; from += from == 0 ? NameBytesFirst : NameBytesLater) {
    tied.clear();
    for (const Run& run : runs) {
      SortPlaces(order.data() + run.Begin, run.End - run.Begin, from);
      for (std::size_t i = run.Begin; i < run.End;) {
        std::size_t j = i + 1;
        while (j < run.End && SameKey(order[j], order[i])) ++j;
        if (j - i > 1 && EndByte(order[i]) == GoesOnMark(from)) tied.push_back({i, j});
        i = j;
      }
    }
    if (tied.empty()) break;
    const std::size_t next = from + (from == 0 ? NameBytesFirst : NameBytesLater);
    if (slotOf.empty()) slotOf.assign(n, NotTied);
    // Both loops store all over a large table: the lines stored to are asked for some
    // steps ahead.
    constexpr std::size_t Ahead = 16;
    for (const Run& run : tied)
      for (std::size_t i = run.Begin; i < run.End; ++i) {
        if (i + Ahead < run.End) __builtin_prefetch(&slotOf[order[i + Ahead].Index], 1);
        slotOf[order[i].Index] = i;
      }
    for (std::size_t i = 0; i < n; ++i) {
      if (i + Ahead < n && slotOf[i + Ahead] != NotTied) __builtin_prefetch(&order[slotOf[i + Ahead]], 1);
      if (slotOf[i] == NotTied) continue;
      KeyPlace(order[slotOf[i]], records[i], next);
      slotOf[i] = NotTied;
    }
    runs.swap(tied);
  }
  return order;
}

RecordOrder SortRecords(std::string_view shownName, const RecordList& list, bool silentMode) {
  if (!silentMode) {
    PrintSortStart(shownName);
    PrintRecordCount(list.Records.size());
  }
  return SortedOrder(list);
}
