// The two repair passes: a copy of the file without its damaged buyer records, then
// one without its damaged goods records.
#pragma once
#include "sortuj/data_lines.h"

// Copies `in` to `out` (when given) without the damaged records of the code's kind:
// a record of that kind with a code line among its field lines loses its code line and
// the field lines before that inner code line. True when such a record was found.
bool RepairRecords(const DataLines& in, char code, DataLines* out);

inline bool RepairBuyerRecords(const DataLines& in, DataLines* out) { return RepairRecords(in, BuyerCode, out); }
inline bool RepairGoodsRecords(const DataLines& in, DataLines* out) { return RepairRecords(in, GoodsCode, out); }
