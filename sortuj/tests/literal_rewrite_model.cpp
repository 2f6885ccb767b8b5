/*
 * Counts the code lines of each kind, then appends the sorted sellers, buyers, goods and creditors
 * to one result, in that order. Sellers and creditors are sorted in a table. Buyers and goods are
 * picked one at a time, reading the lines again from the start for each.
 */
#include "sortuj/tests/literal_rewrite_model.h"

#include <array>

#include "platform/textfile.h"
#include "sortuj/data_lines.h"
#include "sortuj/name_order.h"
#include "sortuj/texts.h"

namespace {

struct Reader {
  const std::vector<std::string>* Lines;
  std::size_t Pos = 0;
  bool Ended() const { return Pos >= Lines->size(); }
  std::string Read(std::size_t cut = MaxTextLength) {
    if (Ended()) return {};
    return (*Lines)[Pos++].substr(0, cut);
  }
  void SeekCode(char code) {
    while (!Ended() && !IsCode(Read(), code)) {
    }
  }
};

using Entry = std::array<std::string, 4>;

void LoadAndWriteTable(const std::vector<std::string>& lines, char code, long counted, std::string_view label,
                       LiteralRewrite& out) {
  Reader r{&lines};
  long count = counted;
  std::vector<Entry> table;
  bool skip = false;
  while (static_cast<long>(table.size()) < counted) {
    // A damaged entry may have taken the next code line as its last field, so reading goes on from
    // there without a seek. With #, a, b, c before a whole seller, counted is 2: the second #
    // damages the first entry, count drops to 1, the whole seller follows, and an empty entry
    // fills the table until resize cuts it off.
    if (!skip) r.SeekCode(code);
    skip = false;
    Entry e;
    bool damaged = false;
    for (std::string& f : e) {
      f = r.Read(MaxFieldLength);
      damaged = damaged || IsCodeLine(f);
    }
    if (damaged) {
      --count;
      skip = true;
    } else {
      table.push_back(e);
    }
  }
  if (count <= 0) return;
  table.resize(static_cast<std::size_t>(count));
  // Exchanging on every lower name is not stable: two records named B followed by one named A come
  // out with the two B records reversed. Results are compared line by line, so this order matters.
  for (std::size_t i = 0; i < table.size(); ++i)
    for (std::size_t j = i; j < table.size(); ++j)
      if (NameBelow(table[j][0], table[i][0])) std::swap(table[i], table[j]);
  for (const Entry& e : table) {
    out.Lines.push_back(std::string(1, code));
    for (const std::string& f : e) out.Lines.push_back(f);
  }
  out.GroupWritten = true;
  out.Screen += std::string(label) + std::to_string(count) + "/" + std::to_string(count) + "\n";
}

void SelectAndWrite(const std::vector<std::string>& lines, char code, long count, std::string_view label,
                    LiteralRewrite& out) {
  const int fields = FieldCountOf(code);
  std::vector<bool> done(static_cast<std::size_t>(count) + 1, false);
  for (;;) {
    long first = 1;
    while (first <= count && done[static_cast<std::size_t>(first)]) ++first;
    if (first > count) break;
    Reader r{&lines};
    for (long k = 1; k <= first; ++k) r.SeekCode(code);
    std::vector<std::string> choice;
    for (int f = 0; f < fields; ++f) choice.push_back(r.Read(MaxFieldLength));
    long chosen = first;
    Reader scan{&lines};
    for (long k = 1; k <= count; ++k) {
      scan.SeekCode(code);
      std::string candidate = scan.Read(MaxFieldLength);
      if (NameBelow(candidate, choice[0]) && !done[static_cast<std::size_t>(k)]) {
        chosen = k;
        choice[0] = candidate;
        for (int f = 1; f < fields; ++f) choice[static_cast<std::size_t>(f)] = scan.Read(MaxFieldLength);
      }
    }
    done[static_cast<std::size_t>(chosen)] = true;
    out.Lines.push_back(std::string(1, code));
    for (const std::string& f : choice) out.Lines.push_back(f);
    // The number shown is the first record not yet written, not a running count: with names Z, B
    // the second goes out first and both lines say 1/2.
    out.Screen += std::string(label) + std::to_string(first) + "/" + std::to_string(count) + "\r";
  }
  out.GroupWritten = true;
  out.Screen += "\n";
  out.SilentScreen += "\n";
}

}  // namespace

LiteralRewrite LiteralSortedRewrite(const std::vector<std::string>& lines) {
  LiteralRewrite out;
  long sellers = 0, buyers = 0, goods = 0, creditors = 0;
  for (const std::string& l : lines) {
    sellers += IsCode(l, SellerCode);
    buyers += IsCode(l, BuyerCode);
    goods += IsCode(l, GoodsCode);
    creditors += IsCode(l, CreditorCode);
  }
  LoadAndWriteTable(lines, SellerCode, sellers, SellersLabel, out);
  // A count of zero must not get in here: it would still set GroupWritten and add a newline. The
  // table procedure returns before either.
  if (buyers > 0) SelectAndWrite(lines, BuyerCode, buyers, BuyersLabel, out);
  if (goods > 0) SelectAndWrite(lines, GoodsCode, goods, GoodsLabel, out);
  if (creditors > 0) LoadAndWriteTable(lines, CreditorCode, creditors, CreditorsLabel, out);
  return out;
}
