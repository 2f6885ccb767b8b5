// The records every screen of VELTRAX passes around: dates and the parties of the data file.
#pragma once
#include <cstdint>
#include <string>

struct CalendarDate {
  uint16_t Year = 0, Day = 0, Month = 0, DayOfWeek = 0;  // DayOfWeek 0 = Sunday
};

// Seller, creditor, debtor: name, address, bank account, NIP (each up to 100 characters).
struct PartyRecord {
  std::string Name, Address, BankAccount, Nip;
};

// Buyer: its third field is the payment terms text.
struct BuyerRecord {
  std::string Name, Address, PaymentTerms, Nip;
};
