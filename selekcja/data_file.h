// The data file on disk: finding it, its backup name, and the kept records taking its place.
#pragma once
#include <optional>
#include <string>
#include <string_view>

// DataFileName up to and including its first ".", then "bak" (the whole name when it
// has no ".").
std::string BackupFileName(std::string_view dataFileName);

// The existing regular file the name finds (ignoring ASCII case, as DOS did), or nullopt.
std::optional<std::string> FindDataFile(std::string_view dataFileName);

// "@#$.@#$" takes the data file's name; the old content stays under the backup name.
void PutKeptRecordsInPlace();
