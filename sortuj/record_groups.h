// The records of the file for the sorted rewrite, one group per kind in file order.
#pragma once
#include <string_view>
#include <vector>

#include "sortuj/data_lines.h"

struct RecordGroups {
  std::vector<LineRef> Sellers, Buyers, Goods, Creditors;  // where each code line is
};

// A record is a code line and its field lines. One whose field lines hold a code line
// is damaged and left out, and the reading goes on at that inner code line, so that
// the record there is read like any other; a record cut short by the end of the file
// is kept, its missing field lines empty. Lines outside records are left out.
RecordGroups ReadRecordGroups(const DataLines& lines);
bool NoRecords(const RecordGroups& groups);

// The record's fields as the rewrite writes them: cut to 100 characters, empty where
// the file ended before them.
void ReadFields(const DataLines& lines, LineRef code, std::string_view (&fields)[4]);
std::string_view NameOf(const DataLines& lines, LineRef code);
