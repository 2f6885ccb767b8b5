#include "sortuj/sorted_rewrite.h"

#include <algorithm>
#include <cstring>

#include "platform/console.h"
#include "platform/textfile.h"
#include "sortuj/name_order.h"
#include "sortuj/sortuj_state.h"
#include "sortuj/texts.h"

namespace {

// Enough progress lines for the eye; a file of a million buyers would otherwise spend
// more time on its screen than on its sort.
constexpr std::size_t ProgressLines = 1000;

// A record is put together first and handed to the writer whole.
void WriteRecord(TextWriter& w, const DataLines& lines, LineRef code) {
  char record[5 * (MaxFieldLength + 2)];
  std::size_t size = 0;
  auto put = [&](std::string_view line) {
    CopyLineBytes(record + size, line.data(), line.size());
    size += line.size();
    record[size++] = '\r';
    record[size++] = '\n';
  };
  std::string_view codeLine = LineAt(lines, code);
  put(codeLine);
  std::string_view fields[4];
  ReadFields(lines, code, fields);
  for (int f = 0; f < FieldCountOf(codeLine[0]); ++f) put(fields[f]);
  WriteText(w, {record, size});
}

void ShowCount(std::string_view label, std::size_t done, std::size_t count) {
  Write(label);
  Write(static_cast<long>(done));
  Write("/");
  Write(static_cast<long>(count));
}

// Sellers and creditors.
void WriteTable(const DataLines& lines, std::vector<LineRef>& records, TextWriter& w, std::string_view label) {
  SortAsExchangeSort(lines, records);
  for (LineRef code : records) WriteRecord(w, lines, code);
  if (Sortuj.SilentMode) return;
  ShowCount(label, records.size(), records.size());
  WriteLn();
}

// Buyers and goods. The progress number is the first record in file order that is not
// yet written, as the selection by repeated scans showed it; each line is written over
// the one before.
void WriteInNameOrder(const DataLines& lines, const std::vector<LineRef>& records, TextWriter& w,
                      std::string_view label) {
  const std::size_t n = records.size();
  std::vector<std::size_t> order = NameOrder(lines, records);
  const bool showProgress = !Sortuj.SilentMode;
  std::vector<bool> written(showProgress ? n : 0, false);
  std::size_t first = 0;
  const std::size_t stride = 1 + n / ProgressLines;
  // The records are written in name order from all over the file: asking for a record
  // some steps ahead, and for its position some more steps ahead, hides most of the
  // wait for memory. (Asked for here, not in a function of their own: a function that
  // does nothing but ask is taken for one without effect and its calls are dropped.)
  constexpr std::size_t Ahead = 16;
  for (std::size_t step = 0; step < n; ++step) {
    if (step + 2 * Ahead < n) __builtin_prefetch(&records[order[step + 2 * Ahead]]);
    if (step + Ahead < n) {
      // A record of five short lines mostly lies within three lines of memory.
      const std::size_t at = records[order[step + Ahead]], last = lines.Bytes.size() - 1;
      __builtin_prefetch(lines.Bytes.data() + at);
      __builtin_prefetch(lines.Bytes.data() + std::min(at + 64, last));
      __builtin_prefetch(lines.Bytes.data() + std::min(at + 128, last));
    }
    WriteRecord(w, lines, records[order[step]]);
    if (!showProgress) continue;
    while (written[first]) ++first;
    written[order[step]] = true;
    if (step % stride == 0 || step + 1 == n) {
      ShowCount(label, first + 1, n);
      Write("\r");
    }
  }
  WriteLn();
}

}  // namespace

void WriteSortedFile(const DataLines& lines, RecordGroups& groups, TextWriter& w) {
  if (!groups.Sellers.empty()) WriteTable(lines, groups.Sellers, w, SellersLabel);
  if (!groups.Buyers.empty()) WriteInNameOrder(lines, groups.Buyers, w, BuyersLabel);
  if (!groups.Goods.empty()) WriteInNameOrder(lines, groups.Goods, w, GoodsLabel);
  if (!groups.Creditors.empty()) WriteTable(lines, groups.Creditors, w, CreditorsLabel);
}
