/*
 * Defines the one shared invoice record, which starts without any lines.
 */
#include "veltrax/kit/invoice_document.h"

InvoiceDocumentRecord InvoiceDocument;
