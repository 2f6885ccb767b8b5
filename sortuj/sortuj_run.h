// The order of a SORTUJ run: command line, check, the two repair passes, the sorted
// rewrite, and the one replacement of the data file.
#pragma once
#include <string>
#include <vector>

#include "sortuj/check_records.h"
#include "sortuj/data_lines.h"

struct TextWriter;

// Where the sorted rewrite goes, written between these two: the tool puts it in place of
// the data file, the file as the run found it kept as the one backup; tests keep it.
struct RunOutput {
  virtual ~RunOutput() = default;
  virtual TextWriter& BeginContent() = 0;
  virtual void FinishContent() = 0;
};

// The passes over the lines of the data file; `lines` ends as the file the sorted
// rewrite read. False when the run ends without a sorted rewrite (and the data file
// stays as it is).
bool RunPasses(DataLines& lines, ReportFn report, RunOutput& output);

[[noreturn]] void RunSortuj(const std::vector<std::string>& args);
