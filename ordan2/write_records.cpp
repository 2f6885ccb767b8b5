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
  for (const SortedPlace& place : order) {
    WriteText(out, RecordBytes(list.Records[place.Index]));
    if (out.Error) break;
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
