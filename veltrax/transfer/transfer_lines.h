// How a party of the transfer order is laid out on the bank's form: its name on two
// lines, its address on three, its bank account as the bank and the account number.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

#include "veltrax/kit/records.h"

// Every line holds at most this much, and none begins with a blank.
inline constexpr std::size_t TransferLineLength = 50;

struct TransferPartyLines {
  std::string Name[2];
  std::string Address[3];
  std::string Bank;     // after "w:"
  std::string Account;  // after "Nr r-ku:"
};

// The name parts at its first comma (else its first 41 characters); the address at its
// first comma and the rest again at its next one; the account before its first digit.
TransferPartyLines SplitTransferParty(const PartyRecord& party);
