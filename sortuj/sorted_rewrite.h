// The sorted rewrite: all sellers, then buyers, goods and creditors, each group in
// the order of its names, with the count lines on the screen.
#pragma once
#include "sortuj/data_lines.h"
#include "sortuj/record_groups.h"

void WriteSortedFile(const DataLines& lines, RecordGroups& groups, TextWriter& w);
