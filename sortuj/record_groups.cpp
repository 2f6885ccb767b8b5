/*
 * Walks the lines once and files the position of each undamaged record's code line under its kind.
 * Names and fields are not stored: NameOf and ReadFields fetch them later from such a position, so
 * they need the same lines the groups were read from.
 */
#include "sortuj/record_groups.h"

#include "platform/textfile.h"

namespace {

std::string_view AsField(std::string_view line) { return line.substr(0, MaxFieldLength); }

}  // namespace

RecordGroups ReadRecordGroups(const DataLines& lines) {
  RecordGroups groups;
  const LineRef end = EndOfLines(lines);
  LineRef at = FirstLine(lines);
  while (at < end) {
    std::string_view line = LineAt(lines, at);
    if (!IsCodeLine(line)) {
      at = NextLine(lines, at);
      continue;
    }
    const char code = line[0];
    LineRef next = NextLine(lines, at);
    bool damaged = false;
    for (int f = 0; f < FieldCountOf(code) && next < end; ++f) {
      // The test comes before next moves on, so on damage next still stands at the inner code line
      // and the outer loop starts there.
      if (IsCodeLine(LineAt(lines, next))) {
        damaged = true;
        break;
      }
      next = NextLine(lines, next);
    }
    if (!damaged) {
      switch (code) {
        case SellerCode: groups.Sellers.push_back(at); break;
        case BuyerCode: groups.Buyers.push_back(at); break;
        case GoodsCode: groups.Goods.push_back(at); break;
        // A code line that matches none of the three codes above counts as a creditor.
        default: groups.Creditors.push_back(at); break;
      }
    }
    at = next;
  }
  return groups;
}

bool NoRecords(const RecordGroups& groups) {
  return groups.Sellers.empty() && groups.Buyers.empty() && groups.Goods.empty() && groups.Creditors.empty();
}

void ReadFields(const DataLines& lines, LineRef code, std::string_view (&fields)[4]) {
  LineReader r{&lines, NextLine(lines, code)};
  const int count = FieldCountOf(LineAt(lines, code)[0]);
  // All four slots are assigned, so a caller's array keeps nothing from an earlier record.
  for (int f = 0; f < 4; ++f) fields[f] = f < count ? AsField(ReadLine(r)) : std::string_view{};
}

std::string_view NameOf(const DataLines& lines, LineRef code) {
  LineRef name = NextLine(lines, code);
  return name < EndOfLines(lines) ? AsField(LineAt(lines, name)) : std::string_view{};
}
