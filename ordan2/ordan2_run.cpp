#include "ordan2/ordan2_run.h"

#include "ordan2/check_and_repair.h"
#include "ordan2/command_line.h"
#include "ordan2/ordan2_state.h"
#include "ordan2/screen_messages.h"
#include "ordan2/sort_records.h"
#include "ordan2/write_records.h"
#include "platform/codepage.h"
#include "platform/dos.h"
#include "platform/rewrite.h"
#include "platform/sysio.h"

void RunOrdan2(const std::vector<std::string>& args) {
  FailWritesPastFileSizeLimit();
  const CommandLine command = ReadCommandLine(args);
  if (command.Help) {
    ShowUsage();
    ExitProgramWithCode(1);
  }
  if (!command.FileFound) {
    if (!command.SilentMode) {
      ShowMissingFile();
      ShowUsage();
    }
    ExitProgramWithCode(1);
  }
  Ordan2.SilentMode = command.SilentMode;
  Ordan2.ShownName = Utf8ToMazovia(command.FileArgument);
  Ordan2.DataHostPath = FileTheNameLeadsTo(command.DataHostPath);
  // The name is a path of this system, so the rule that makes the name is applied to
  // the file's own name, not to its directories.
  const auto slash = command.DataHostPath.rfind('/');
  const std::size_t base = slash == std::string::npos ? 0 : slash + 1;
  Ordan2.BackupHostPath = command.DataHostPath.substr(0, base) +
                          BackupName(UpperAscii(command.DataHostPath.substr(base)), "BAK");

  // Held to the end: VELTRAX's append or another tool must not slip in between the
  // reading and the replacement.
  DirectoryLock lock;
  if (int err = LockForRewrite(lock, Ordan2.DataHostPath)) RunTimeError(err, DirectoryOf(Ordan2.DataHostPath));
  RecordList list;
  const bool leftOut = CheckAndRepair(list);
  // The check's file would be read back exactly as it was written, so the sort works
  // on the list in memory and the data file is rewritten once, sorted.
  const RecordOrder order = SortRecords(list);
  RewriteDataFile(list, order, leftOut);
  FreeRecordList(list);
  Unlock(lock);
  ExitProgramWithCode(0);
}
