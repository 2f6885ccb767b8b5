#include "veltrax/invoice/clear_invoice.h"

#include "veltrax/kit/invoice_document.h"
#include "veltrax/kit/program_state.h"
#include "veltrax/kit/settings.h"

void ClearInvoice() {
  InvoiceDocumentRecord& d = InvoiceDocument;
  for (int k = 1; k <= d.LineCount && k <= MaxInvoiceLines; ++k) d.Lines[k] = InvoiceLine{};
  // The date read at start-up, not the clock now: a run that passes midnight keeps it.
  d.SaleDate = Shell.TodayDate;
  d.Number.clear();
  d.LineCount = 0;
  if (!Settings.Options[ClearWithoutSeller]) {
    d.Seller = PartyRecord{};
    d.Place.clear();
  }
  d.IssueDate = Shell.TodayDate;
  d.Buyer = BuyerRecord{};
}
