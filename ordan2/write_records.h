// Writing the records back: through "@#$.@#$" beside the data file, which then takes
// the data file's name.
#pragma once
#include "ordan2/record_list.h"
#include "ordan2/sort_records.h"

// Writes the records in the given order to the temporary file, syncs it and puts it in
// place of the data file by one atomic rename: at no moment is the data file missing or
// half-written. When the check left anything out, the old file is kept under SORTUJ's
// backup name for it, so that what was dropped can still be had back. Any failure ends
// the program with the run-time error report, the data file as it was.
void RewriteDataFile(const RecordList& list, const RecordOrder& order, bool keepBackup);
