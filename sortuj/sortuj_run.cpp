#include "sortuj/sortuj_run.h"

#include "platform/dos.h"
#include "platform/rewrite.h"
#include "platform/sysio.h"
#include "platform/textfile.h"
#include "sortuj/command_line.h"
#include "sortuj/record_groups.h"
#include "sortuj/repair_records.h"
#include "sortuj/screen_messages.h"
#include "sortuj/sorted_rewrite.h"
#include "sortuj/sortuj_state.h"

namespace {

using RepairFn = bool (*)(const DataLines&, DataLines*);

// A pass that finds nothing to repair leaves the lines as they are, so its copy is only
// made once damage is known.
void RunRepairPass(DataLines& lines, RepairFn repair) {
  if (!repair(lines, nullptr)) return;
  DataLines repaired;
  repaired.Bytes.reserve(lines.Bytes.size() + 8);
  repair(lines, &repaired);
  lines.Bytes.swap(repaired.Bytes);
}

// The repairs and the sorted rewrite all work on the lines in memory, so the data file
// is replaced once, and its backup is the file as the run found it.
struct DiskOutput : RunOutput {
  DataRewrite Rewrite;
  TextWriter& BeginContent() override {
    BeginRewrite(Rewrite, Sortuj.DataHostPath);
    return Rewrite.Temp;
  }
  void FinishContent() override {
    FinishRewriteTemp(Rewrite);
    ReplaceKeepingBackup(Rewrite, BackupHostPath(BackupName(Sortuj.DataFileName, "BAK")));
  }
};

}  // namespace

bool RunPasses(DataLines& lines, ReportFn report, RunOutput& output) {
  CheckResult check = CheckRecords(lines, report);
  if (!check.RunGoesOn) return false;
  if (check.Reported) {
    RunRepairPass(lines, &RepairBuyerRecords);
    RunRepairPass(lines, &RepairGoodsRecords);
  }
  ShowSortStart();
  // A repair keeps the code line it found among the field lines, and the last code line
  // of a file always begins a record: what the repairs changed always has a record.
  RecordGroups groups = ReadRecordGroups(lines);
  if (NoRecords(groups)) return false;
  WriteSortedFile(lines, groups, output.BeginContent());
  output.FinishContent();
  return true;
}

void RunSortuj(const std::vector<std::string>& args) {
  FailWritesPastFileSizeLimit();
  const CommandLine command = ReadCommandLine(args);
  if (command.Help) {
    ShowUsage();
    ExitProgramWithCode(0);
  }
  Sortuj.DataFileName = command.DataFileName;
  Sortuj.SilentMode = command.SilentMode;
  ShowChecking();
  const auto found = FindExisting(Sortuj.DataFileName);
  if (!found || !RegularFileExists(Sortuj.DataFileName)) {
    ShowBadName();
    ExitProgramWithCode(0);
  }
  Sortuj.DataHostPath = FileTheNameLeadsTo(*found);
  // Held to the end, so that no other tool and no append of VELTRAX comes between the
  // reading of the file and its replacement.
  DirectoryLock lock;
  if (int err = LockForRewrite(lock, Sortuj.DataHostPath)) RunTimeError(err, Sortuj.DataFileName);
  DataLines lines;
  if (int err = LoadDataLines(Sortuj.DataHostPath, lines)) RunTimeError(err, Sortuj.DataFileName);
  DiskOutput output;
  RunPasses(lines, &ShowRecordReport, output);
  ExitProgramWithCode(0);
}
