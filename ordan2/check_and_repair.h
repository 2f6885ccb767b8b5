// The check: reads the records of a data file in order, drops the damaged ones and
// keeps the rest in the list.
#pragma once
#include "ordan2/line_source.h"
#include "ordan2/record_list.h"

// Reads every record from the lines, reporting each damaged record unless silent. True
// when anything of the lines was left out: lines passed over on the way to a code line,
// a damaged record, a code line that ends the file.
bool CheckRecordLines(LineSource& lines, RecordList& list);

// The whole check of the data file: start line, reading, count line. Ends the program
// with 1 when the file can't be opened for reading (nothing has been changed then)
// and with the run-time error report when a read fails. True as CheckRecordLines.
bool CheckAndRepair(RecordList& list);
