// The invoice or bill on paper: the whole InvoiceDocument as one printed page.
#pragma once
#include <string_view>

enum class InvoiceKind { Bill, VatInvoice };

// target is "LPT1" or "WYDRUK". True when the printout reached the target.
bool PrintInvoice(std::string_view target, InvoiceKind kind);
