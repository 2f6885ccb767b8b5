// The data file on disk: finding it, and the kept records taking its place.
#pragma once
#include <optional>
#include <string>
#include <string_view>

// The existing regular file the name finds (ignoring ASCII case, as DOS did), or nullopt.
std::optional<std::string> FindDataFile(std::string_view dataFileName);

// The kept records take the data file's name; the old content stays under the backup
// name, DataFileName up to and including its first "." and then "bak".
void PutKeptRecordsInPlace();
