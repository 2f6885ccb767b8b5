#include "veltrax/transfer/transfer_lines.h"

namespace {

// The form's working texts hold 50 characters: a part is cut to them first and loses
// its leading blanks after that.
std::string Line(std::string_view text) {
  text = text.substr(0, TransferLineLength);
  const std::size_t first = text.find_first_not_of(' ');
  return first == std::string_view::npos ? std::string() : std::string(text.substr(first));
}

// What has no comma fills one line of the cell's width.
constexpr std::size_t UncutLength = 41;

void SplitAtComma(std::string_view text, std::string& before, std::string_view& after,
                  bool& hadComma) {
  const std::size_t comma = text.find(',');
  hadComma = comma != std::string_view::npos;
  if (!hadComma) {
    before = Line(text.substr(0, UncutLength));
    after = {};
    return;
  }
  before = Line(text.substr(0, comma));
  after = text.substr(comma + 1);
}

}  // namespace

TransferPartyLines SplitTransferParty(const PartyRecord& party) {
  TransferPartyLines lines;
  bool comma = false;
  std::string_view rest;

  SplitAtComma(party.Name, lines.Name[0], rest, comma);
  lines.Name[1] = Line(rest);

  SplitAtComma(party.Address, lines.Address[0], rest, comma);
  if (comma) {
    SplitAtComma(rest.substr(0, TransferLineLength), lines.Address[1], rest, comma);
    lines.Address[2] = Line(rest);
  }

  const std::string_view account = party.BankAccount;
  const std::size_t digit = account.find_first_of("0123456789");
  if (digit == std::string_view::npos) {
    lines.Account = Line(account);
  } else {
    lines.Bank = Line(account.substr(0, digit));
    lines.Account = Line(account.substr(digit));
  }
  return lines;
}

