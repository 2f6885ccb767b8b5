#include "sortuj/sortuj_run.h"

#include "platform/dos.h"
#include "platform/rewrite.h"
#include "platform/textfile.h"
#include "sortuj/command_line.h"
#include "sortuj/record_groups.h"
#include "sortuj/repair_records.h"
#include "sortuj/replace_data_file.h"
#include "sortuj/screen_messages.h"
#include "sortuj/sorted_rewrite.h"
#include "sortuj/sortuj_state.h"

namespace {

using RepairFn = bool (*)(const DataLines&, DataLines*);

// A pass that finds nothing to repair leaves the data file as it is, so its copy is
// only made once damage is known.
void RunRepairPass(DataLines& lines, RepairFn repair, RunOutput& output) {
  if (!repair(lines, nullptr)) return;
  DataLines repaired;
  repaired.Bytes.reserve(lines.Bytes.size() + 8);
  repair(lines, &repaired);
  output.Replace(repaired);
  lines.Bytes.swap(repaired.Bytes);
}

struct DiskOutput : RunOutput {
  void Replace(const DataLines& content) override { RewriteDataFile(content); }
  void BeginSorted(TextWriter& w) override { CreateTempFile(w); }
  void FinishSorted(TextWriter& w) override {
    FinishTempFile(w);
    ReplaceDataFile();
  }
};

}  // namespace

bool RunPasses(DataLines& lines, ReportFn report, RunOutput& output) {
  CheckResult check = CheckRecords(lines, report);
  if (!check.RunGoesOn) return false;
  if (check.Reported) {
    RunRepairPass(lines, &RepairBuyerRecords, output);
    RunRepairPass(lines, &RepairGoodsRecords, output);
  }
  ShowSortStart();
  RecordGroups groups = ReadRecordGroups(lines);
  if (NoRecords(groups)) return false;
  TextWriter w;
  output.BeginSorted(w);
  WriteSortedFile(lines, groups, w);
  output.FinishSorted(w);
  return true;
}

void RunSortuj(int argc, const char* const* argv) {
  CommandLine command = ReadCommandLine(argc, argv);
  if (command.Help) {
    ShowUsage();
    ExitProgramWithCode(0);
  }
  Sortuj.DataFileName = command.DataFileName;
  Sortuj.SilentMode = command.SilentMode;
  ShowChecking();
  auto found = FindExisting(Sortuj.DataFileName);
  if (!found || !RegularFileExists(Sortuj.DataFileName)) {
    ShowBadName();
    ExitProgramWithCode(0);
  }
  Sortuj.DataHostPath = *found;
  // Held to the end, so that no other tool and no append of VELTRAX comes between the
  // reading of the file and its last replacement.
  DirectoryLock lock;
  int err = LockForRewrite(lock, Sortuj.DataHostPath);
  if (err) RunTimeError(err, Sortuj.DataFileName);
  DataLines lines;
  err = LoadDataLines(Sortuj.DataHostPath, lines);
  if (err) RunTimeError(err, Sortuj.DataFileName);
  DiskOutput output;
  RunPasses(lines, &ShowRecordReport, output);
  ExitProgramWithCode(0);
}
