/*
 * Hands the shared date editor one date of InvoiceDocument, with the box and caption that belong
 * to it.
 */
#include "veltrax/invoice/invoice_dates.h"

#include "platform/codepage.h"
#include "veltrax/kit/date_editor.h"
#include "veltrax/kit/invoice_document.h"

void EditSaleDate() { EditDate(InvoiceDocument.SaleDate, {7, 13, 50, 15, " Data sprzedaży:  "_mz}); }

void EditIssueDate() { EditDate(InvoiceDocument.IssueDate, {7, 13, 52, 15, " Data wystawienia:  "_mz}); }
