#include "veltrax/invoice/invoice_lines.h"

#include "veltrax/kit/invoice_document.h"

void DeleteInvoiceLine(int line) {
  InvoiceDocumentRecord& d = InvoiceDocument;
  if (d.LineCount < 1) return;
  for (int k = line + 1; k <= d.LineCount; ++k) d.Lines[k - 1] = d.Lines[k];
  d.Lines[d.LineCount] = InvoiceLine{};
  --d.LineCount;
}
