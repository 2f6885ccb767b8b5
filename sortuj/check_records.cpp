#include "sortuj/check_records.h"

namespace {

// Reads on until a code line or the end of the file; the last line read is returned.
std::string_view SkipToCodeLine(LineReader& r, std::string_view line) {
  while (!IsCodeLine(line) && !LinesEnded(r)) line = ReadLine(r);
  return line;
}

}  // namespace

CheckResult CheckRecords(const DataLines& lines, ReportFn report) {
  CheckResult result;
  auto reportOne = [&](RecordReport kind, int64_t number) {
    result.Reported = true;
    report(kind, number);
  };
  LineReader r{&lines, FirstLine(lines)};
  int64_t n = 0;
  bool holding = false;
  std::string_view held;
  for (;;) {
    std::string_view line = holding ? held : ReadLine(r);
    holding = false;
    if (!IsCodeLine(line)) {
      line = SkipToCodeLine(r, line);
      if (LinesEnded(r) && n == 0) return result;
      reportOne(RecordReport::Repaired, n);
    }
    if (IsCode(line, SellerCode) || IsCode(line, BuyerCode) || IsCode(line, CreditorCode)) {
      ++n;
      for (int f = 1; f <= 4; ++f) {
        if (!IsCodeLine(ReadLine(r))) continue;
        // The record that begins at the inner code line is passed over unchecked.
        line = SkipToCodeLine(r, ReadLine(r));
        ++n;
        reportOne(RecordReport::DeletedParty, n - 1);
        held = line;
        holding = true;
        break;
      }
    } else if (IsCode(line, GoodsCode)) {
      ++n;
      for (int f = 1; f <= 3; ++f) {
        std::string_view field = ReadLine(r);
        if (!IsCodeLine(field)) continue;
        reportOne(RecordReport::DeletedGoods, n);
        held = field;
        holding = true;
        break;
      }
    }
    if (LinesEnded(r)) {
      result.RunGoesOn = true;
      return result;
    }
  }
}
