// Every rewrite goes to the temporary file "@#$.@#$" in the current directory, which
// then takes the data file's place while the old file is kept under the backup name.
#pragma once
#include <string>
#include <string_view>

#include "sortuj/data_lines.h"

inline constexpr const char* TempFileName = "@#$.@#$";

// The data file name up to and including its first ".", then "BAK" (the whole name
// and "BAK" when it has no ".").
std::string BackupName(std::string_view dataFileName);

// The temporary file, created fresh (never through a link planted under its name).
// A failure ends the run with the run-time error report.
void CreateTempFile(TextWriter& w);
// Flushed, synced to the disk and closed, or the run-time error report.
void FinishTempFile(TextWriter& w);
// Puts the finished temporary file in place of the data file and keeps the old one
// under the backup name; at no moment is the data name missing.
void ReplaceDataFile();

// A whole rewrite of the given lines.
void RewriteDataFile(const DataLines& content);
