// The check: reads the records of a data file in order, drops the damaged ones and
// keeps the rest in the list.
#pragma once
#include <string_view>

#include "ordan2/line_source.h"
#include "ordan2/record_list.h"

// Reads every record from the lines, reporting each damaged record unless silent.
void CheckRecordLines(LineSource& lines, bool silentMode, RecordList& list);

// The whole check of the data file: start line, reading, count line. Ends the program
// with 1 when the file can't be opened for reading (nothing has been changed then)
// and with the run-time error report when a read fails.
void CheckAndRepair(std::string_view shownName, const std::string& dataHostPath, bool silentMode,
                    RecordList& list);
