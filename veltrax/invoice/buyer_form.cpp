/*
 * Runs the buyer part of the invoice form as a loop: draw all items, read one key code, act on it,
 * draw again. Edits go straight into InvoiceDocument.Buyer, so leaving with Esc keeps them. Lists,
 * NIP lookup and storing can be reached both by their own keys and through the cursor and RunItem,
 * under the same two conditions that decide whether an item is drawn as available.
 */
#include "veltrax/invoice/buyer_form.h"

#include <string>

#include "platform/codepage.h"
#include "platform/console.h"
#include "platform/keyboard.h"
#include "platform/keys.h"
#include "platform/textfile.h"
#include "veltrax/database/append_record.h"
#include "veltrax/database/pickers.h"
#include "veltrax/invoice/form_field.h"
#include "veltrax/invoice/payment_terms.h"
#include "veltrax/invoice/transfer_term_dialog.h"
#include "veltrax/kit/database_state.h"
#include "veltrax/kit/field_entry.h"
#include "veltrax/kit/form_items.h"
#include "veltrax/kit/invoice_document.h"
#include "veltrax/kit/menu_bar.h"
#include "veltrax/kit/screen_kit.h"
#include "veltrax/kit/settings.h"

namespace {

constexpr int ItemCount = 7;
// Labels start at column 2 and take 11 cells, and two blanks precede the drawn value: 2 + 11 + 2
// is 15, so typing begins where the value is shown.
constexpr int ValueColumn = 15;
constexpr int FieldBlanks = 60;

constexpr int NameItem = 3, TermsItem = 5, NipItem = 6;
// In item order from NameItem on, because FieldOf turns the item number into an index.
const FormField<BuyerRecord> Fields[] = {
    {4, " Nazwa:    ", &BuyerRecord::Name},
    {5, " Adres:    ", &BuyerRecord::Address},
    {6, " Sp.zapł.: "_mz, &BuyerRecord::PaymentTerms},
    {7, " NIP:      ", &BuyerRecord::Nip},
};
// Valid for items 3 to 6 only; the others have no field.
const FormField<BuyerRecord>& FieldOf(int item) { return Fields[item - NameItem]; }

bool HaveBuyers() { return Database.BuyerCount > 0; }
// Storing needs a name for the buyer and a loaded data file to append to.
bool CanStoreBuyer() { return !InvoiceDocument.Buyer.Name.empty() && !Database.DataFileName.empty(); }

void DrawBuyerForm(int cursor) {
  DrawFrame(1, 12, 79, 22, White, Black);
  // The list is in the file's order, alphabetical only when the sorter runs on every load.
  DrawFormItem(1,
               Settings.Options[SortOnFirstLoadOnly] ? " Z BAZY DANYCH NABYWCÓW - LISTA NAZW "_mz
                                                     : " Z BAZY DANYCH NABYWCÓW - ALFABETYCZNA LISTA NAZW "_mz,
               cursor == 1, HaveBuyers());
  DrawFormItem(2, " Z BAZY DANYCH NABYWCÓW - NIP "_mz, cursor == 2, HaveBuyers());
  for (int item = NameItem; item <= NipItem; ++item) {
    const FormField<BuyerRecord>& f = FieldOf(item);
    DrawFormItem(f.Row, f.Label, cursor == item, true, "  " + InvoiceDocument.Buyer.*f.Field);
  }
  DrawFormItem(9, " DOPISZ NABYWCĘ DO BAZY DANYCH "_mz, cursor == 7, CanStoreBuyer());
}

std::string EnterBuyerField(int item) {
  return EnterField(ValueColumn, FieldOf(item).Row, FieldBlanks, MaxFieldLength);
}

// Asks for a NIP only when the invoice has none; one already there is looked up as it stands.
void LookUpByNip() {
  if (InvoiceDocument.Buyer.Nip.empty()) {
    GotoXY(2, FieldOf(NipItem).Row);
    WriteMenuItem(FieldOf(NipItem).Label, true, Yellow);
    InvoiceDocument.Buyer.Nip = EnterBuyerField(NipItem);
  }
  FindBuyerByNip();
}

// Enter on the item under the cursor; the cursor it leaves.
int RunItem(int cursor) {
  BuyerRecord& buyer = InvoiceDocument.Buyer;
  switch (cursor) {
    case 1:
      if (HaveBuyers()) BrowseBuyers();
      return cursor;
    case 2:
      if (HaveBuyers()) LookUpByNip();
      return cursor;
    case 7:
      if (CanStoreBuyer()) AppendBuyer(Database.DataFileName);
      return cursor;
    default:
      break;
  }
  // The name is entered apart from the other fields because the buyer list can be opened from it;
  // the cursor moves on only if EnterName returns true.
  if (cursor == NameItem)
    return EnterName(buyer.Name, ValueColumn, FieldOf(NameItem).Row, FieldBlanks, MaxFieldLength,
                     HaveBuyers(), BrowseBuyers)
               ? cursor + 1
               : cursor;
  const std::string typed = EnterBuyerField(cursor);
  buyer.*FieldOf(cursor).Field = typed;
  if (cursor == TermsItem) {
    // A lone "g" or "p" is a shortcut: the letter is stored first, then replaced by the cash terms
    // or handed over to the transfer dialog.
    if (typed == "g" || typed == "G") buyer.PaymentTerms = CashTerms();
    else if (typed == "p" || typed == "P") TransferTermDialog(true);
  }
  // After the NIP, item 6, this puts the cursor on 7, the item that stores the buyer.
  return cursor + 1;
}

}  // namespace

void BuyerForm() {
  DrawKeyHelp({{" Enter", " - edycja, "},
               {"Esc", " - powrót do menu, "_mz},
               {"\x18,\x19", " - wybór linii,"_mz},
               {" N", " - z bazy wg. NIP"}},
              {{" Insert", " - z bazy, "},
               {"Home", " - do bazy, "},
               {"G", " - płatne gotówką, "_mz},
               {"P", " - przelewem bankowym"}});
  int cursor = 2;
  for (;;) {
    DrawBuyerForm(cursor);
    // Codes alone, in this order: "G" is Home when a buyer can be stored, and "P" is Down.
    const uint8_t key = ReadKeyCode();
    if (key == KeyIns) {
      if (HaveBuyers()) BrowseBuyers();
    } else if (key == KeyHome && CanStoreBuyer()) {
      AppendBuyer(Database.DataFileName);
    } else if (key == KeyEnter) {
      cursor = RunItem(cursor);
    } else if (key == KeyEsc || key == KeySpace) {
      CloseEditor();
      ClearKeyHelp();
      return;
    } else if (key == KeyDown) {
      cursor = CycleNext(cursor, ItemCount);
    } else if (key == KeyUp) {
      cursor = CyclePrevious(cursor, ItemCount);
    } else if (key == 'n' || key == 'N') {
      if (HaveBuyers()) LookUpByNip();
    } else if (key == 'g' || key == 'G') {
      InvoiceDocument.Buyer.PaymentTerms = CashTerms();
    } else if (key == 'p') {
      // Only the small letter is tested, as the capital has already been taken as Down.
      TransferTermDialog(false);
    }
  }
}
