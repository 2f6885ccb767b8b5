// The order of a SORTUJ run: command line, check, the two repair passes, the sorted
// rewrite, and each replacement of the data file.
#pragma once
#include "sortuj/check_records.h"
#include "sortuj/data_lines.h"

struct TextWriter;

// Where the results of the passes go: the tool puts them in place of the data file;
// tests keep them.
struct RunOutput {
  virtual ~RunOutput() = default;
  // A repair pass found damage: its copy of the file takes the data file's place.
  virtual void Replace(const DataLines& content) = 0;
  // The sorted rewrite is written between these two.
  virtual void BeginSorted(TextWriter& w) = 0;
  virtual void FinishSorted(TextWriter& w) = 0;
};

// The passes over the lines of the data file; `lines` ends as the file the sorted
// rewrite read. False when the run ends without a sorted rewrite.
bool RunPasses(DataLines& lines, ReportFn report, RunOutput& output);

[[noreturn]] void RunSortuj(int argc, const char* const* argv);
