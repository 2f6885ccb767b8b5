#include "ordan2/write_records.h"

#include "ordan2/ordan2_state.h"
#include "platform/rewrite.h"
#include "platform/textfile.h"

void RewriteDataFile(const RecordList& list, const RecordOrder& order, bool keepBackup) {
  DataRewrite rewrite;
  BeginRewrite(rewrite, Ordan2.DataHostPath);
  TextWriter& out = rewrite.Temp;
  // The records are written in name order from all over memory: asking for a record's
  // bytes some steps ahead, and for where it lies some more steps ahead, hides most of
  // the wait for them. (Asked for here, not in a function of their own: a function that
  // does nothing but ask is taken for one without effect and its calls are dropped.)
  constexpr std::size_t Ahead = 16;
  for (std::size_t i = 0; i < order.size() && out.Error == 0; ++i) {
    if (i + 2 * Ahead < order.size()) __builtin_prefetch(&list.Records[order[i + 2 * Ahead]]);
    if (i + Ahead < order.size()) {
      const WorkRecord& ahead = list.Records[order[i + Ahead]];
      const char* last = ahead.Bytes + ahead.Length - 1;
      for (const char* at = ahead.Bytes; at < last; at += 64) __builtin_prefetch(at);
      __builtin_prefetch(last);
    }
    WriteText(out, RecordBytes(list.Records[order[i]]));
  }
  FinishRewriteTemp(rewrite);
  if (keepBackup) ReplaceKeepingBackup(rewrite, Ordan2.BackupHostPath);
  else ReplaceWithoutBackup(rewrite);
}
