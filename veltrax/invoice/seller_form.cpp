#include "veltrax/invoice/seller_form.h"

#include <string>

#include "platform/codepage.h"
#include "platform/console.h"
#include "platform/keyboard.h"
#include "platform/keys.h"
#include "platform/textfile.h"
#include "veltrax/database/append_record.h"
#include "veltrax/database/pickers.h"
#include "veltrax/invoice/form_field.h"
#include "veltrax/kit/database_state.h"
#include "veltrax/kit/field_entry.h"
#include "veltrax/kit/form_items.h"
#include "veltrax/kit/invoice_document.h"
#include "veltrax/kit/program_state.h"
#include "veltrax/kit/screen_kit.h"

namespace {

constexpr int ItemCount = 7;  // the seventh is a stop with nothing on it
constexpr int ValueColumn = 14;
constexpr int FieldBlanks = 60;

const FormField<PartyRecord> Fields[] = {
    {3, " Nazwa:   ", &PartyRecord::Name},
    {4, " Adres:   ", &PartyRecord::Address},
    {5, " R.bank.: ", &PartyRecord::BankAccount},
    {6, " NIP:     ", &PartyRecord::Nip},
};
constexpr int FirstFieldItem = 2;

bool CanStoreSeller() {
  return Database.SellerCount < MaxSellers && !InvoiceDocument.Seller.Name.empty() &&
         !Database.DataFileName.empty();
}

void DrawSellerForm(int cursor) {
  DrawFrame(1, 13, 79, 22, White, Black);
  DrawFormItem(1, " Z BAZY DANYCH SPRZEDAWCÓW "_mz, cursor == 1, Database.SellerCount > 0);
  for (int i = 0; i < 4; ++i)
    DrawFormItem(Fields[i].Row, Fields[i].Label, cursor == FirstFieldItem + i, true,
                 "  " + InvoiceDocument.Seller.*Fields[i].Field);
  DrawFormItem(8, " DOPISZ SPRZEDAWCĘ DO BAZY DANYCH "_mz, cursor == 6, CanStoreSeller());
}

// Enter on the item under the cursor; the cursor it leaves.
int RunItem(int cursor) {
  PartyRecord& seller = InvoiceDocument.Seller;
  const bool haveSellers = Database.SellerCount > 0;
  if (cursor == 1) {
    if (haveSellers) PickSeller();
  } else if (cursor >= FirstFieldItem && cursor < FirstFieldItem + 4) {
    const FormField<PartyRecord>& item = Fields[cursor - FirstFieldItem];
    std::string typed = EnterField(ValueColumn, item.Row, FieldBlanks, MaxFieldLength);
    if (cursor == FirstFieldItem) {
      // An empty name asks for the list instead, when there is one.
      if (typed.empty() && haveSellers) {
        seller.Name.clear();
        PickSeller();
        return cursor;
      }
      typed = CapitaliseFirst(typed);
    }
    seller.*item.Field = typed;
    return cursor + 1;
  } else if (cursor == 6) {
    if (CanStoreSeller()) AppendSeller(Database.DataFileName);
  }
  return cursor;
}

}  // namespace

void SellerForm() {
  DrawKeyHelp({{" Enter", " - edycja pozycji, "_mz},
               {"Esc", " - powrót do menu, "_mz},
               {"Insert", " - z bazy, "},
               {"Home", " - do bazy"}});
  int cursor = 2;
  for (;;) {
    DrawSellerForm(cursor);
    switch (ReadKeyCode()) {
      case KeyIns:
        if (Database.SellerCount > 0) PickSeller();
        break;
      case KeyHome:
        // The table's limit is AppendSeller's own rule here.
        if (!Database.DataFileName.empty()) AppendSeller(Database.DataFileName);
        break;
      case KeyEnter:
        cursor = RunItem(cursor);
        break;
      case KeyUp:
        cursor = cursor <= 1 ? ItemCount : cursor - 1;
        break;
      case KeyDown:
        cursor = cursor >= ItemCount ? 1 : cursor + 1;
        break;
      case KeyEsc:
      case KeySpace:
        ClearWorkArea();
        Shell.MenuOpen = false;
        ClearKeyHelp();
        return;
      default:
        break;
    }
  }
}
