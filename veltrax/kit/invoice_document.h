// The invoice being edited: one program-wide record, never written to disk.
#pragma once
#include <cstdint>
#include <string>

#include "veltrax/kit/records.h"

struct InvoiceLine {
  std::string Name;
  std::string Code;
  int32_t Quantity = 0;
  uint8_t VatRate = 0;  // 100 or more: exempt ("zw")
  double GrossUnitPrice = 0;
  double NetUnitPrice = 0;
};

inline constexpr int MaxInvoiceLines = 15;

struct InvoiceDocumentRecord {
  PartyRecord Seller;
  BuyerRecord Buyer;
  uint8_t PaymentTermDays = 14;
  CalendarDate PaymentDate;
  CalendarDate SaleDate;
  std::string Place;
  CalendarDate IssueDate;
  InvoiceLine Lines[MaxInvoiceLines + 1];  // 1..LineCount
  uint16_t LineCount = 0;
  std::string Number;
  double NetTotal = 0, VatTotal = 0, GrossTotal = 0;
};

extern InvoiceDocumentRecord InvoiceDocument;
