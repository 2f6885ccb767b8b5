// The invoice being printed as a structured invoice of the FA(3) schema, or the reason why
// it can't be one.
#pragma once
#include <string>

#include "platform/clock.h"
#include "veltrax/kit/invoice_document.h"

struct KsefContext {
  DateTime CreatedUtc;          // the header's creation time
  std::string ExemptionBasis;   // Mazovia text: the legal basis of an exempt line; may be empty
};

struct KsefResult {
  bool Written = false;
  std::string Xml;      // UTF-8, when Written
  std::string Refusal;  // Mazovia text for the box ("KSeF: ..."), when not
};

KsefResult BuildKsefInvoice(const InvoiceDocumentRecord& document, const KsefContext& context);
