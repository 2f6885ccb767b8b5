#include "ordan2/sort_records.h"

#include <algorithm>
#include <cstring>

#include "ordan2/texts.h"

// Comparing names in the records themselves would fetch two far-apart records from
// memory for every comparison. Instead every place carries a key: 16 bytes compared as
// one number, holding the kind rank (first stretch only), the next bytes of the name
// padded with zeros, and a last byte that is the number of name bytes left when the name
// ends within the stretch, or one more than the stretch when it goes on. Keys order
// places exactly as the names do, except that two names that go on past their stretch
// with equal bytes are not told apart: such runs are keyed again from the next stretch
// and sorted among themselves, until every name has ended.
namespace {

constexpr std::size_t KeyBytes = 16;
constexpr std::size_t NameBytesFirst = KeyBytes - 2;  // after the rank, before the end byte
constexpr std::size_t NameBytesLater = KeyBytes - 1;

uint64_t BigEndian(const unsigned char* b) {
  uint64_t v = 0;
  for (int i = 0; i < 8; ++i) v = (v << 8) | b[i];
  return v;
}

void KeyPlace(SortedPlace& place, const WorkRecord& record, std::size_t from) {
  unsigned char key[KeyBytes] = {};
  std::string_view name = RecordName(record);
  std::size_t at = 0, stretch = NameBytesLater;
  if (from == 0) {
    key[at++] = static_cast<unsigned char>(KindRank(record.Bytes[0]));
    stretch = NameBytesFirst;
  }
  std::size_t left = name.size() > from ? name.size() - from : 0;
  std::size_t take = std::min(left, stretch);
  if (take) std::memcpy(key + at, name.data() + from, take);
  key[KeyBytes - 1] = static_cast<unsigned char>(left > stretch ? stretch + 1 : left);
  place.High = BigEndian(key);
  place.Low = BigEndian(key + 8);
}

bool GoesOn(const SortedPlace& p, std::size_t from) {
  std::size_t stretch = from == 0 ? NameBytesFirst : NameBytesLater;
  return (p.Low & 0xFF) == stretch + 1;
}

bool Before(const SortedPlace& a, const SortedPlace& b) {
  if (a.High != b.High) return a.High < b.High;
  if (a.Low != b.Low) return a.Low < b.Low;
  return a.Index < b.Index;
}

struct Run {
  std::size_t Begin, End, From;  // places [Begin, End) keyed from name byte From
};

}  // namespace

RecordOrder SortedOrder(const RecordList& list) {
  const std::vector<WorkRecord>& records = list.Records;
  RecordOrder order(records.size());
  for (std::size_t i = 0; i < records.size(); ++i) {
    order[i].Index = i;
    KeyPlace(order[i], records[i], 0);
  }
  std::sort(order.begin(), order.end(), Before);

  // A stack, not recursion: a long name shared by many records goes many stretches deep.
  std::vector<Run> pending = {{0, order.size(), 0}};
  while (!pending.empty()) {
    Run run = pending.back();
    pending.pop_back();
    std::size_t next = run.From + (run.From == 0 ? NameBytesFirst : NameBytesLater);
    for (std::size_t i = run.Begin; i < run.End;) {
      std::size_t j = i + 1;
      while (j < run.End && order[j].High == order[i].High && order[j].Low == order[i].Low) ++j;
      if (j - i > 1 && GoesOn(order[i], run.From)) {
        for (std::size_t k = i; k < j; ++k) KeyPlace(order[k], records[order[k].Index], next);
        std::sort(order.begin() + static_cast<long>(i), order.begin() + static_cast<long>(j), Before);
        pending.push_back({i, j, next});
      }
      i = j;
    }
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
