/*
 * Works out the writing order as a list of indices, so the records themselves stay where they are.
 * The indices are grouped by kind, and each group is then put in name order by a stable sort.
 * SortRecords announces the pass unless the run is silent.
 */
#include "ordan2/sort_records.h"

#include <string_view>

#include "ordan2/ordan2_state.h"
#include "ordan2/screen_messages.h"
#include "platform/memory.h"
#include "platform/name_order.h"

namespace {
constexpr int KindCount = 4;
}  // namespace

RecordOrder SortedOrder(const RecordList& list) {
  const std::vector<WorkRecord>& records = list.Records;
  const std::size_t n = records.size();
  // The kinds first, each in file order (a counting sort by rank); then each kind by its
  // names.
  std::size_t kindEnd[KindCount] = {};
  for (const WorkRecord& r : records) ++kindEnd[KindRank(r.Bytes[0])];
  std::size_t next[KindCount];
  // Turns counts into ranges: counts 2, 0, 3, 1 give starts 0, 2, 2, 5 and ends 2, 2, 5, 6.
  for (int k = 0, at = 0; k < KindCount; at = static_cast<int>(kindEnd[k]), ++k) {
    next[k] = static_cast<std::size_t>(at);
    kindEnd[k] += static_cast<std::size_t>(at);
  }
  RecordOrder byKind(n);
  for (std::size_t i = 0; i < n; ++i) byKind[next[KindRank(records[i].Bytes[0])]++] = i;
  std::vector<std::string_view> names;
  ReserveMemory(names, n);
  for (std::size_t index : byKind) names.push_back(RecordName(records[index]));

  RecordOrder order;
  ReserveMemory(order, n);
  std::size_t begin = 0;
  for (std::size_t end : kindEnd) {
    const std::span<const std::string_view> kindNames(names.data() + begin, end - begin);
    // StableNameOrder counts from the start of its span, so begin is added to reach the place in
    // byKind.
    for (std::size_t k : StableNameOrder(kindNames)) order.push_back(byKind[begin + k]);
    begin = end;
  }
  return order;
}

RecordOrder SortRecords(const RecordList& list) {
  if (!Ordan2.SilentMode) {
    ShowSortStart();
    ShowRecordCount(list.Records.size());
  }
  return SortedOrder(list);
}
