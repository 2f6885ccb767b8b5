#include "veltrax/transfer/party_form.h"

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/codepage.h"
#include "platform/console.h"
#include "platform/keyboard.h"
#include "platform/keys.h"
#include "veltrax/database/append_record.h"
#include "veltrax/database/pickers.h"
#include "veltrax/kit/database_state.h"
#include "veltrax/kit/field_entry.h"
#include "veltrax/kit/form_items.h"
#include "veltrax/kit/program_state.h"
#include "veltrax/kit/screen_kit.h"
#include "veltrax/kit/transfer_order.h"

namespace {

// What sets the debtor's form apart from the creditor's.
struct PartyForm {
  PartyRecord& Party;
  const int32_t& TableCount;  // as the last load left it
  void (*Pick)();
  std::string_view FromDatabase;
  int BottomRow;
  bool OffersAppend;  // the creditor's form: item 6 and Home store the creditor
};

constexpr int NameItem = 2, AddressItem = 3, AccountItem = 4, NipItem = 5, AppendItem = 6;
// The row of each item inside the frame.
constexpr int ItemRows[AppendItem + 1] = {0, 1, 3, 4, 5, 6, 8};

constexpr int FieldColumn = 14;
constexpr int FieldBlanks = 60;
constexpr std::size_t FieldLength = 100;

bool CreditorCanBeStored() {
  return !TransferOrder.Creditor.Name.empty() && Database.CreditorCount < MaxCreditors &&
         !Database.DataFileName.empty();
}

void DrawItems(const PartyForm& form, int cursor) {
  DrawFrame(1, 13, 79, form.BottomRow, White, Black);
  DrawFormItem(ItemRows[1], form.FromDatabase, cursor == 1, form.TableCount > 0);
  DrawFormItem(ItemRows[NameItem], " Nazwa:   ", cursor == NameItem, true, "  " + form.Party.Name);
  DrawFormItem(ItemRows[AddressItem], " Adres:   ", cursor == AddressItem, true,
               "  " + form.Party.Address);
  DrawFormItem(ItemRows[AccountItem], " R.bank:  ", cursor == AccountItem, true,
               "  " + form.Party.BankAccount);
  DrawFormItem(ItemRows[NipItem], " NIP:  ", cursor == NipItem, true, "     " + form.Party.Nip);
  if (form.OffersAppend)
    DrawFormItem(ItemRows[AppendItem], " DOPISZ WIERZYCIELA DO BAZY ", cursor == AppendItem,
                 CreditorCanBeStored());
}

std::string EnterPartyField(int item) {
  return EnterField(FieldColumn, ItemRows[item], FieldBlanks, FieldLength);
}

void PickIfAny(const PartyForm& form) {
  if (form.TableCount > 0) form.Pick();
}

void StoreCreditorIfAllowed() {
  if (CreditorCanBeStored()) AppendCreditor(Database.DataFileName);
}

// The cursor after Enter on it.
int RunItem(const PartyForm& form, int cursor) {
  switch (cursor) {
    case 1:
      PickIfAny(form);
      return cursor;
    case NameItem:
      form.Party.Name = EnterPartyField(NameItem);
      if (form.Party.Name.empty() && form.TableCount > 0) {
        form.Pick();
        return cursor;
      }
      form.Party.Name = CapitaliseFirst(form.Party.Name);
      return AddressItem;
    case AddressItem:
      form.Party.Address = EnterPartyField(AddressItem);
      return AccountItem;
    case AccountItem:
      form.Party.BankAccount = EnterPartyField(AccountItem);
      return NipItem;
    case NipItem:
      form.Party.Nip = EnterPartyField(NipItem);
      return cursor;
    default:
      StoreCreditorIfAllowed();
      return cursor;
  }
}

void EditParty(const PartyForm& form) {
  if (form.OffersAppend)
    DrawKeyHelp({{" Enter", " - edycja pozycji, "},
                 {"Esc", " - powrót do menu, "_mz},
                 {"Insert", " - z bazy, "},
                 {"Home", " - do bazy"}},
                true);
  else
    DrawKeyHelp({{" Enter", " - edycja pozycji, "}, {"Esc", " - powrót do menu, "_mz}, {"Insert", " - z bazy"}},
                true);
  const int last = form.OffersAppend ? AppendItem : NipItem;
  int cursor = NameItem;
  for (;;) {
    DrawItems(form, cursor);
    switch (ReadKeyCode()) {
      case KeyIns:
        PickIfAny(form);
        break;
      case KeyHome:
        // The help line offers Home on the creditor's form: it stores like item 6.
        if (form.OffersAppend) StoreCreditorIfAllowed();
        break;
      case KeyEnter:
        cursor = RunItem(form, cursor);
        break;
      case KeyDown:
        cursor = cursor >= last ? 1 : cursor + 1;
        break;
      case KeyUp:
        cursor = cursor <= 1 ? last : cursor - 1;
        break;
      case KeyEsc:
      case KeySpace:
        ClearWorkArea();
        Shell.MenuOpen = false;
        // The help scrolls out of its two rows.
        Window(1, 24, 79, 25);
        Write("\n\n\n");
        return;
      default:
        break;
    }
  }
}

}  // namespace

void EditDebtor() {
  EditParty({TransferOrder.Debtor, Database.SellerCount, PickDebtor,
             " Z BAZY DANYCH SPRZEDAWCÓW "_mz, 20, false});
}

void EditCreditor() {
  EditParty({TransferOrder.Creditor, Database.CreditorCount, PickCreditor,
             " Z BAZY DANYCH WIERZYCIELI ", 22, true});
}
