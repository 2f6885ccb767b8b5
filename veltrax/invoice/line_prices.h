// The money rule of an invoice line: the unit price that was not typed, from the one that
// was and the line's rate.
#pragma once
#include "veltrax/kit/invoice_document.h"

// grossTyped: the gross unit price was typed (else the net one). roundNet: the net price
// derived from a gross one is rounded to whole grosz and the gross price made again from
// it. An exempt line (rate 100 or more) gets the typed price for both.
void ComputeLinePrices(InvoiceLine& line, bool grossTyped, bool roundNet);
