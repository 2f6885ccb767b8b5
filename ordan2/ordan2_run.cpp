#include "ordan2/ordan2_run.h"

#include "ordan2/check_and_repair.h"
#include "ordan2/command_line.h"
#include "ordan2/sort_records.h"
#include "ordan2/texts.h"
#include "ordan2/write_records.h"
#include "platform/codepage.h"
#include "platform/dos.h"
#include "platform/rewrite.h"

void RunOrdan2(const std::vector<std::string>& args) {
  CommandLine cl = ParseCommandLine(args);
  if (cl.Help) {
    PrintHelp();
    ExitProgramWithCode(1);
  }
  if (!cl.FileFound) {
    if (!cl.SilentMode) {
      PrintMissingFile();
      PrintHelp();
    }
    ExitProgramWithCode(1);
  }

  // The name as typed in a UTF-8 terminal, shown in the program's own letters.
  const std::string shownName = Utf8ToMazovia(cl.FileArgument);
  // Held to the end: VELTRAX's append or another tool must not slip in between the
  // reading and the replacement.
  DirectoryLock lock;
  if (int err = LockForRewrite(lock, cl.DataHostPath)) RunTimeError(err, DirectoryOf(cl.DataHostPath));

  RecordList list;
  CheckAndRepair(shownName, cl.DataHostPath, cl.SilentMode, list);
  // The check's file would be read back exactly as it was written, so the sort works
  // on the list in memory and the data file is rewritten once, sorted.
  RecordOrder order = SortRecords(shownName, list, cl.SilentMode);
  RewriteDataFile(list, order, cl.DataHostPath);
  FreeRecordList(list);
  Unlock(lock);
  ExitProgramWithCode(0);
}
