// The sums of the goods lines: the three totals of the invoice and the sums per VAT rate
// that the printout (and the structured invoice) break them into. Nothing is rounded.
#pragma once
#include <cstdint>

#include "veltrax/kit/invoice_document.h"

struct RateSums {
  double Net = 0, Gross = 0, Vat = 0;
};

inline double LineNetValue(const InvoiceLine& line) { return line.Quantity * line.NetUnitPrice; }
inline double LineGrossValue(const InvoiceLine& line) { return line.Quantity * line.GrossUnitPrice; }
inline double LineVat(const InvoiceLine& line) {
  return line.Quantity * (line.GrossUnitPrice - line.NetUnitPrice);
}

// NetTotal and GrossTotal summed over lines 1..LineCount, VatTotal their difference.
void ComputeInvoiceTotals(InvoiceDocumentRecord& document);
// The lines whose VatRate is exactly `rate`: net, gross and their difference.
RateSums SumLinesAtRate(const InvoiceDocumentRecord& document, uint8_t rate);
