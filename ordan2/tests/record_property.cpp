/*
 * Runs the check and the sort on bytes in memory and judges the result with a second, separate
 * reading of the record format. A record is a code line starting with #, @, & or $, followed by
 * three field lines for & and four for the others. BrokenPromise splits the output strictly,
 * checks its shape and order, and last takes the well-formed records of the input off a tally of
 * the written ones.
 */
#include "ordan2/tests/record_property.h"

#include <algorithm>
#include <map>
#include <vector>

#include "ordan2/check_and_repair.h"
#include "ordan2/line_source.h"
#include "ordan2/ordan2_state.h"
#include "ordan2/record_list.h"
#include "ordan2/sort_records.h"

namespace {

// Written independently of the tool's reader: LF ends a line, one CR before it goes.
std::vector<std::string> InputLines(std::string_view bytes) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < bytes.size()) {
    std::size_t lf = bytes.find('\n', start);
    if (lf == std::string_view::npos) {
      lines.emplace_back(bytes.substr(start));
      break;
    }
    // lf > start keeps the look back for a CR inside the line; with an LF as the very first byte,
    // lf - 1 would wrap around.
    std::size_t end = lf > start && bytes[lf - 1] == '\r' ? lf - 1 : lf;
    lines.emplace_back(bytes.substr(start, end - start));
    start = lf + 1;
  }
  return lines;
}

bool IsCode(const std::string& line) {
  return !line.empty() && (line[0] == '#' || line[0] == '@' || line[0] == '&' || line[0] == '$');
}
std::size_t Fields(const std::string& code) { return code[0] == '&' ? 3 : 4; }
int Rank(char c) { return c == '#' ? 0 : c == '@' ? 1 : c == '&' ? 2 : 3; }

// Bytes are compared unsigned, since a signed char would put letters from 0x80 up before the ASCII
// ones.
bool NameBelow(const std::string& a, const std::string& b) {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
  });
}

using Record = std::vector<std::string>;

// A broken code line is passed over alone, not with its fields, so a record that begins among them
// is still found: in @, Gamma, #1, x, y, z, w the @ fails on its second field, and the scan goes
// on to take #1 with its four fields.
std::vector<Record> WellFormedRecords(const std::vector<std::string>& lines) {
  std::vector<Record> out;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (!IsCode(lines[i])) continue;
    std::size_t k = Fields(lines[i]);
    if (i + k >= lines.size()) continue;
    bool clean = true;
    for (std::size_t f = 1; f <= k; ++f) clean = clean && !IsCode(lines[i + f]);
    if (!clean) continue;
    out.emplace_back(lines.begin() + static_cast<long>(i), lines.begin() + static_cast<long>(i + k + 1));
    // The loop's ++i adds the code line itself, so the scan resumes right after the last field.
    i += k;
  }
  return out;
}

}  // namespace

std::string RepairAndSortInMemory(std::string_view input) {
  LineSource lines;
  OpenMemoryLines(lines, input);
  RecordList list;
  Ordan2.SilentMode = true;
  CheckRecordLines(lines, list);
  std::string out;
  for (std::size_t index : SortedOrder(list)) out += RecordBytes(list.Records[index]);
  return out;
}

std::string BrokenPromise(std::string_view input, std::string_view output) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < output.size()) {
    std::size_t end = output.find("\r\n", start);
    if (end == std::string_view::npos) return "the output does not end with CR LF";
    std::string line(output.substr(start, end - start));
    if (line.find('\n') != std::string::npos) return "a line feed inside a written line";
    lines.push_back(line);
    start = end + 2;
  }
  std::map<Record, long> written;
  const Record* previous = nullptr;
  std::vector<Record> records;
  for (std::size_t i = 0; i < lines.size();) {
    if (!IsCode(lines[i])) return "line " + std::to_string(i + 1) + " should be a code line";
    std::size_t k = Fields(lines[i]);
    if (i + k >= lines.size()) return "the last record is cut short";
    for (std::size_t f = 1; f <= k; ++f)
      if (IsCode(lines[i + f])) return "field line " + std::to_string(i + f + 1) + " starts with a code";
    records.emplace_back(lines.begin() + static_cast<long>(i), lines.begin() + static_cast<long>(i + k + 1));
    i += k + 1;
  }
  for (const Record& r : records) {
    if (previous) {
      int rp = Rank((*previous)[0][0]), rr = Rank(r[0][0]);
      // Records equal in kind and name pass in either order; stability is not judged here.
      if (rp > rr || (rp == rr && NameBelow(r[1], (*previous)[1]))) return "records out of order at " + r[1];
    }
    previous = &r;
    ++written[r];
  }
  // Copies count: a record standing twice in the input must be written twice. Written records left
  // over in the tally are no error, as the repair may complete records the input lacks.
  for (const Record& r : WellFormedRecords(InputLines(input)))
    if (--written[r] < 0) return "a well-formed record is missing: " + r[0] + " / " + r[1];
  return {};
}
