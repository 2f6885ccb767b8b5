/*
 * Writes the current invoice as an XML file into the directory the user configured, reading the
 * settings from the environment at each call. A refused invoice or a failed write ends in a box,
 * and nothing is returned to the caller.
 */
#include "veltrax/ksef/ksef_export.h"

#include <string>

#include "platform/codepage.h"
#include "platform/dos.h"
#include "platform/new_file.h"
#include "veltrax/kit/invoice_document.h"
#include "veltrax/kit/printer_kit.h"
#include "veltrax/ksef/ksef_document.h"
#include "veltrax/ksef/ksef_rules.h"

void ExportKsefInvoice() {
  const auto dir = GetEnv("VELTRAX_KSEF");
  if (!dir || dir->empty()) return;
  KsefContext context;
  context.CreatedUtc = LocalToUtc(ClockNow());
  if (const auto basis = GetEnv("VELTRAX_KSEF_ZWOLNIENIE")) {
    context.ExemptionBasis = Utf8ToMazovia(*basis);
    // Cut while still Mazovia, one byte per character, so no character is split.
    if (context.ExemptionBasis.size() > 256) context.ExemptionBasis.resize(256);
  }
  const KsefResult result = BuildKsefInvoice(InvoiceDocument, context);
  if (!result.Written) {
    ShowPrintErrorBox(result.Refusal);
    return;
  }
  std::string path;
  const int err = WriteNewFile(*dir, KsefFileStem(InvoiceDocument.IssueDate, InvoiceDocument.Number), ".xml",
                               result.Xml, path);
  if (err) ShowPrintErrorBox("  KSeF: nie mogę zapisać pliku w katalogu VELTRAX_KSEF."_mz);
}
