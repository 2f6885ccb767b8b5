/*
 * Turns lines into records and judges a rewrite by counting equal records. The strict reading
 * takes only whole records, which must survive; the loose one takes a record at every code line,
 * and nothing else may be written. The checks return the first problem found as text, or an empty
 * string. Because they count, duplicates matter: two equal whole records in need two out.
 */
#include "sortuj/tests/record_properties.h"

#include <algorithm>
#include <map>

#include "platform/textfile.h"
#include "sortuj/name_order.h"

std::vector<std::string> LinesOf(const DataLines& lines) {
  std::vector<std::string> out;
  for (LineRef at = FirstLine(lines); at < EndOfLines(lines); at = NextLine(lines, at))
    out.emplace_back(LineAt(lines, at));
  return out;
}

std::vector<std::string> FileLines(const std::string& hostPath) {
  std::vector<std::string> out;
  TextReader r;
  // A file that cannot be opened looks the same to the caller as an empty one.
  if (OpenTextReader(r, hostPath) != 0) return out;
  while (!TextEof(r)) out.push_back(ReadTextLine(r));
  CloseTextReader(r);
  return out;
}

std::vector<Record> WellFormedRecords(const std::vector<std::string>& lines) {
  std::vector<Record> records;
  // Moves on by one line, not by a record, so a whole record inside a damaged one is found. In #,
  // X, #, Nowak, ul. 1, konto, nip the first # stops at the second, which then gets its four
  // fields.
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (!IsCodeLine(lines[i])) continue;
    std::size_t k = static_cast<std::size_t>(FieldCountOf(lines[i][0]));
    if (i + k >= lines.size()) continue;
    Record r{lines[i]};
    for (std::size_t f = 1; f <= k && !IsCodeLine(lines[i + f]); ++f) r.push_back(lines[i + f].substr(0, MaxFieldLength));
    if (r.size() == k + 1) records.push_back(r);
  }
  return records;
}

std::string LostRecordProblem(const std::vector<std::string>& input, const std::vector<std::string>& file) {
  std::map<Record, long> present;
  for (const Record& r : WellFormedRecords(file)) ++present[r];
  for (const Record& r : WellFormedRecords(input))
    if (--present[r] < 0) return "the record named \"" + r[1] + "\" is lost";
  return {};
}

namespace {

int GroupOf(char code) {
  switch (code) {
    case SellerCode: return 0;
    case BuyerCode: return 1;
    case GoodsCode: return 2;
    default: return 3;
  }
}

}  // namespace

namespace {

// Every code line with the lines after it as its fields (empty ones past the end).
std::map<Record, long> RecordsAtCodeLines(const std::vector<std::string>& lines) {
  std::map<Record, long> records;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (!IsCodeLine(lines[i])) continue;
    Record r{lines[i]};
    // A buyer cut short at the end of the file, such as @, Nabywca, counts as one with three empty
    // fields, which is how the rewrite puts it out.
    for (std::size_t f = 1; f <= static_cast<std::size_t>(FieldCountOf(lines[i][0])); ++f)
      r.push_back(i + f < lines.size() ? lines[i + f].substr(0, MaxFieldLength) : std::string());
    ++records[r];
  }
  return records;
}

}  // namespace

std::string SortedFileProblem(const std::vector<std::string>& input, const std::vector<std::string>& output,
                              const std::vector<std::string>* rewriteInput) {
  std::map<Record, long> written;
  int lastGroup = -1;
  std::string lastName;
  // The index jumps from one record to the next, so a stray line shows up where a code line is
  // due.
  for (std::size_t i = 0; i < output.size();) {
    const std::string& code = output[i];
    if (!IsCodeLine(code)) return "line " + std::to_string(i + 1) + " stands outside a record";
    std::size_t k = static_cast<std::size_t>(FieldCountOf(code[0]));
    if (i + k >= output.size()) return "the record at line " + std::to_string(i + 1) + " is cut short";
    Record r{code};
    for (std::size_t f = 1; f <= k; ++f) {
      const std::string& field = output[i + f];
      if (IsCodeLine(field)) return "field line " + std::to_string(i + f + 1) + " is a code line";
      if (field.size() > MaxFieldLength) return "field line " + std::to_string(i + f + 1) + " is over 100";
      r.push_back(field);
    }
    int group = GroupOf(code[0]);
    if (group < lastGroup) return "the groups are out of order at line " + std::to_string(i + 1);
    // Equal names pass, and the order starts afresh with each group.
    if (group == lastGroup && NameBelow(r[1], lastName)) return "names out of order at line " + std::to_string(i + 2);
    lastGroup = group;
    lastName = r[1];
    ++written[r];
    i += k + 1;
  }
  if (rewriteInput) {
    std::map<Record, long> present = RecordsAtCodeLines(*rewriteInput);
    for (const auto& [r, n] : written)
      if (present[r] < n) return "the record \"" + r[0] + "\" named \"" + r[1] + "\" is made up";
  }
  // Uses up the counts in written, so it has to follow the check above. Records left over are no
  // problem: they may come from damaged ones.
  for (const Record& r : WellFormedRecords(input))
    if (--written[r] < 0) return "the well-formed record \"" + r[0] + "\" named \"" + r[1] + "\" is missing";
  return {};
}
