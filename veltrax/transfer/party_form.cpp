/*
 * Describes the debtor's and the creditor's forms to the shared PartyForm, which does the drawing
 * and key handling. Each form edits its party directly in TransferOrder, so typed or picked values
 * need no copying back.
 */
#include "veltrax/transfer/party_form.h"

#include "platform/codepage.h"
#include "veltrax/database/append_record.h"
#include "veltrax/database/pickers.h"
#include "veltrax/kit/database_state.h"
#include "veltrax/kit/party_form.h"
#include "veltrax/kit/transfer_order.h"

// With nothing to append there is no sixth item: the arrows go from 5 round to 1 and the frame
// ends at row 20.
void EditDebtor() {
  PartyForm({.Party = &TransferOrder.Debtor,
             .TableCount = &Database.SellerCount,
             .TableLimit = MaxSellers,
             .Pick = PickDebtor,
             .Append = nullptr,
             .FromTableLabel = " Z BAZY DANYCH SPRZEDAWCÓW "_mz,
             .AccountLabel = " R.bank:  ",
             .NipLabel = " NIP:  ",
             .NipGap = "     ",
             .AppendLabel = {},
             .BottomRow = 20,
             .StopCount = 5,
             .MovesOnAfterNip = false,
             .HelpAfterLineBreak = true,
             .Home = PartyHomeKey::Ignored});
}

// The sixth item needs the frame down to row 22. It stores only with a name, an open data file and
// room in the table.
void EditCreditor() {
  PartyForm({.Party = &TransferOrder.Creditor,
             .TableCount = &Database.CreditorCount,
             .TableLimit = MaxCreditors,
             .Pick = PickCreditor,
             .Append = AppendCreditor,
             .FromTableLabel = " Z BAZY DANYCH WIERZYCIELI ",
             .AccountLabel = " R.bank:  ",
             .NipLabel = " NIP:  ",
             .NipGap = "     ",
             .AppendLabel = " DOPISZ WIERZYCIELA DO BAZY ",
             .BottomRow = 22,
             .StopCount = 6,
             .MovesOnAfterNip = false,
             .HelpAfterLineBreak = true,
             // The help line offers Home here: it stores like item 6.
             .Home = PartyHomeKey::StoresLikeItsItem});
}
