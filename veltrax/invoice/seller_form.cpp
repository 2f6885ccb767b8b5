/*
 * Describes the seller's side of the form that PartyForm runs: the record to edit, the table of
 * stored sellers with its limit, the functions that pick and append, and the labels. The behaviour
 * itself lies in PartyForm; this code supplies values.
 */
#include "veltrax/invoice/seller_form.h"

#include "platform/codepage.h"
#include "veltrax/database/append_record.h"
#include "veltrax/database/pickers.h"
#include "veltrax/kit/database_state.h"
#include "veltrax/kit/invoice_document.h"
#include "veltrax/kit/party_form.h"

void SellerForm() {
  // Designated initialisers must follow the order in which the struct declares its members, so a
  // new entry cannot go just anywhere.
  PartyForm({.Party = &InvoiceDocument.Seller,
             .TableCount = &Database.SellerCount,
             .TableLimit = MaxSellers,
             .Pick = PickSeller,
             .Append = AppendSeller,
             .FromTableLabel = " Z BAZY DANYCH SPRZEDAWCÓW "_mz,
             .AccountLabel = " R.bank.: ",
             .NipLabel = " NIP:     ",
             .NipGap = "  ",
             .AppendLabel = " DOPISZ SPRZEDAWCĘ DO BAZY DANYCH "_mz,
             .BottomRow = 22,
             .StopCount = 7,  // the seventh is a stop with nothing on it
             .MovesOnAfterNip = true,
             .HelpAfterLineBreak = false,
             // The table's limit is AppendSeller's own rule here.
             .Home = PartyHomeKey::StoresWhenFileLoaded});
}
