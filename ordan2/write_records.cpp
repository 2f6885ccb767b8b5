#include "ordan2/write_records.h"

#include "platform/dos.h"
#include "platform/rewrite.h"
#include "platform/sysio.h"
#include "platform/textfile.h"

void RewriteDataFile(const RecordList& list, const RecordOrder& order,
                     const std::string& dataHostPath) {
  TextWriter out;
  // A stale entry of that name, a planted link included, is replaced, never followed; a
  // data file that is itself that entry is refused rather than put at risk.
  int err = CreateRewriteTemp(out, TempFileName, dataHostPath);
  if (err) RunTimeError(err, TempFileName);
  // The records are written in name order from all over memory: asking for a record's
  // bytes some steps ahead, and for where it lies some more steps ahead, hides most of
  // the wait for them. (Asked for here, not in a function of their own: a function that
  // does nothing but ask is taken for one without effect and its calls are dropped.)
  constexpr std::size_t Ahead = 16;
  for (std::size_t i = 0; i < order.size() && out.Error == 0; ++i) {
    if (i + 2 * Ahead < order.size()) __builtin_prefetch(&list.Records[order[i + 2 * Ahead].Index]);
    if (i + Ahead < order.size()) {
      const WorkRecord& ahead = list.Records[order[i + Ahead].Index];
      const char* last = ahead.Bytes + ahead.Length - 1;
      for (const char* at = ahead.Bytes; at < last; at += 64) __builtin_prefetch(at);
      __builtin_prefetch(last);
    }
    WriteText(out, RecordBytes(list.Records[order[i].Index]));
  }
  err = SyncTextWriter(out);
  int closeErr = CloseTextWriter(out);
  if (!err) err = closeErr;
  if (err) {
    // A half-written copy is of no use to anyone; the data file is untouched.
    SysUnlink(TempFileName);
    RunTimeError(err, TempFileName);
  }
  std::string failedFile;
  err = ReplaceWithoutBackup(TempFileName, dataHostPath, failedFile);
  if (err) RunTimeError(err, failedFile);
}
