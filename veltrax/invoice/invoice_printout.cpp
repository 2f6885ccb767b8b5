#include "veltrax/invoice/invoice_printout.h"

// The printout itself is still to come in this edition: nothing is printed yet.
bool PrintInvoice(std::string_view, InvoiceKind) { return false; }
