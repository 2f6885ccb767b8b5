// Writing the records back: through "@#$.@#$", which then takes the data file's name.
#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "ordan2/record_list.h"
#include "ordan2/sort_records.h"

inline constexpr const char* TempFileName = "@#$.@#$";

// Writes the records in the given order to the temporary file, syncs it and puts it in
// place of the data file by one atomic rename: at no moment is the data file missing or
// half-written. Any failure ends the program with the run-time error report, the data
// file as it was.
void RewriteDataFile(const RecordList& list, const RecordOrder& order,
                     const std::string& dataHostPath);
