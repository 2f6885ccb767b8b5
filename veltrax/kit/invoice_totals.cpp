/*
 * Adds up the goods lines, all together or at one VAT rate, and takes the VAT as summed gross
 * minus summed net.
 */
#include "veltrax/kit/invoice_totals.h"

void ComputeInvoiceTotals(InvoiceDocumentRecord& document) {
  document.NetTotal = 0;
  document.GrossTotal = 0;
  // Lines start at 1, and the second limit keeps the index inside the array.
  for (int k = 1; k <= document.LineCount && k <= MaxInvoiceLines; ++k) {
    document.GrossTotal += LineGrossValue(document.Lines[k]);
    document.NetTotal += LineNetValue(document.Lines[k]);
  }
  document.VatTotal = document.GrossTotal - document.NetTotal;
}

// A rate that no line has gives three zeros.
RateSums SumLinesAtRate(const InvoiceDocumentRecord& document, uint8_t rate) {
  RateSums sums;
  for (int k = 1; k <= document.LineCount && k <= MaxInvoiceLines; ++k) {
    const InvoiceLine& line = document.Lines[k];
    if (line.VatRate != rate) continue;
    sums.Net += LineNetValue(line);
    sums.Gross += LineGrossValue(line);
  }
  sums.Vat = sums.Gross - sums.Net;
  return sums;
}
