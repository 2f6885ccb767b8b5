// The bank transfer order being edited: one program-wide record, never stored.
#pragma once
#include <string>

#include "veltrax/kit/records.h"

struct TransferOrderRecord {
  PartyRecord Debtor;
  PartyRecord Creditor;
  CalendarDate TransferDate;
  std::string Title;
  double Amount = 0;
};

extern TransferOrderRecord TransferOrder;
