/*
 * Defines the one global invoice that the forms, table and printout share.
 */
#include "veltrax/invoice/invoice_document.h"

InvoiceDocumentRecord InvoiceDocument;
