// The check pass: reads the data file's lines and reports damaged records; changes
// nothing.
#pragma once
#include <cstdint>

#include "sortuj/data_lines.h"
#include "sortuj/screen_messages.h"

using ReportFn = void (*)(RecordReport report, int64_t number);

struct CheckResult {
  // False when no record begins before the end of the file: the run then ends without
  // writing anything.
  bool RunGoesOn = false;
  // Something was reported. A file of which nothing is reported is a plain sequence of
  // records, in which the repair passes find nothing to repair.
  bool Reported = false;
};

CheckResult CheckRecords(const DataLines& lines, ReportFn report);
