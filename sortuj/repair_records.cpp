#include "sortuj/repair_records.h"

bool RepairRecords(const DataLines& in, char code, DataLines* out) {
  auto write = [out](std::string_view line) {
    if (out) AppendLine(*out, line);
  };
  const int fieldCount = FieldCountOf(code);
  bool changed = false;
  LineReader r{&in, FirstLine(in)};
  for (;;) {
    std::string_view line = ReadLine(r);
    if (!IsCode(line, code)) {
      write(line);
      if (LinesEnded(r)) return changed;
      continue;
    }
    // A code line that ends the file is not copied.
    if (LinesEnded(r)) return changed;
    std::string_view fields[4];
    int inner = fieldCount;
    for (int f = 0; f < fieldCount; ++f) {
      fields[f] = ReadLine(r);
      if (inner == fieldCount && IsCodeLine(fields[f])) inner = f;
    }
    if (inner == fieldCount) {
      write(line);
    } else {
      changed = true;
    }
    // The record at the inner code line is not examined further here: its lines go
    // through like any others.
    for (int f = inner == fieldCount ? 0 : inner; f < fieldCount; ++f) write(fields[f]);
    if (LinesEnded(r)) return changed;
  }
}
