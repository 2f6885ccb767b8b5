/*
 * Runs a form for one party, whose record, table, labels and actions come from the
 * PartyFormLayout. PartyForm draws the whole form again before each key, so whatever a picker, a
 * store or a typed field changed shows up at once. Insert and Home act directly, while Enter goes
 * through RunItem, which returns the cursor's next position. Typed values go straight into the
 * party's record, so leaving the form undoes nothing.
 */
#include "veltrax/kit/party_form.h"

#include "platform/codepage.h"
#include "platform/keyboard.h"
#include "platform/keys.h"
#include "platform/textfile.h"
#include "veltrax/kit/database_state.h"
#include "veltrax/kit/field_entry.h"
#include "veltrax/kit/form_items.h"
#include "veltrax/kit/menu_bar.h"
#include "veltrax/kit/screen_kit.h"

namespace {

// These numbers are both the cursor's positions and the indexes of ItemRows, so they have to stay
// in step with it.
constexpr int FromTableItem = 1, NameItem = 2, AddressItem = 3, AccountItem = 4, NipItem = 5,
              AppendItem = 6;
// The row of each item inside the frame.
constexpr int ItemRows[AppendItem + 1] = {0, 1, 3, 4, 5, 6, 8};
// A label of 10 cells from column 2 and two blanks put the value at 2 + 10 + 2 = 14; typing starts
// in the same column.
constexpr int ValueColumn = 14;
// From column 14 this clears up to column 73, still inside the frame.
constexpr int FieldBlanks = 60;

// The count is read through the pointer each time, so a party stored while the form is open counts
// at once.
bool HaveEntries(const PartyFormLayout& form) { return *form.TableCount > 0; }

// Decides both the colour of the store item and whether storing happens, so the two can't
// disagree. A form without Append has no such item, and that test comes first.
bool CanStore(const PartyFormLayout& form) {
  return form.Append && *form.TableCount < form.TableLimit && !form.Party->Name.empty() &&
         !Database.DataFileName.empty();
}

void PickIfAny(const PartyFormLayout& form) {
  if (HaveEntries(form)) form.Pick();
}

void StoreIfAllowed(const PartyFormLayout& form) {
  if (CanStore(form)) form.Append(Database.DataFileName);
}

// The frame comes first because the items' rows and columns count from inside it.
void DrawParty(const PartyFormLayout& form, int cursor) {
  const PartyRecord& party = *form.Party;
  DrawFrame(1, 13, 79, form.BottomRow, White, Black);
  DrawFormItem(ItemRows[FromTableItem], form.FromTableLabel, cursor == FromTableItem, HaveEntries(form));
  DrawFormItem(ItemRows[NameItem], " Nazwa:   ", cursor == NameItem, true, "  " + party.Name);
  DrawFormItem(ItemRows[AddressItem], " Adres:   ", cursor == AddressItem, true, "  " + party.Address);
  DrawFormItem(ItemRows[AccountItem], form.AccountLabel, cursor == AccountItem, true,
               "  " + party.BankAccount);
  // NipLabel and NipGap have to fill 12 cells together, or the shown value would not start where
  // it is typed.
  DrawFormItem(ItemRows[NipItem], form.NipLabel, cursor == NipItem, true,
               std::string(form.NipGap) + party.Nip);
  if (form.Append)
    DrawFormItem(ItemRows[AppendItem], form.AppendLabel, cursor == AppendItem, CanStore(form));
}

// For the address, account and NIP: the text is taken as typed, and an empty line empties the
// field.
std::string EnterPartyField(int item) {
  return EnterField(ValueColumn, ItemRows[item], FieldBlanks, MaxFieldLength);
}

// The cursor after Enter on it.
int RunItem(const PartyFormLayout& form, int cursor) {
  PartyRecord& party = *form.Party;
  switch (cursor) {
    case FromTableItem:
      PickIfAny(form);
      return cursor;
    case NameItem:
      // Pick can be passed without a check of its own, since EnterName calls it just when the
      // table has entries. With an empty table an empty name is accepted and the cursor moves on.
      return EnterName(party.Name, ValueColumn, ItemRows[NameItem], FieldBlanks, MaxFieldLength,
                       HaveEntries(form), form.Pick)
                 ? AddressItem
                 : cursor;
    case AddressItem:
      party.Address = EnterPartyField(AddressItem);
      return AccountItem;
    case AccountItem:
      party.BankAccount = EnterPartyField(AccountItem);
      return NipItem;
    case NipItem:
      party.Nip = EnterPartyField(NipItem);
      // The layout says whether the NIP leads on to the store item or keeps the cursor.
      return form.MovesOnAfterNip ? AppendItem : cursor;
    case AppendItem:
      StoreIfAllowed(form);
      return cursor;
    default:
      return cursor;  // the stop with nothing on it
  }
}

// Home is named just in forms that can store.
void DrawPartyKeyHelp(const PartyFormLayout& form) {
  if (form.Append)
    DrawKeyHelp({{" Enter", " - edycja pozycji, "},
                 {"Esc", " - powrót do menu, "_mz},
                 {"Insert", " - z bazy, "},
                 {"Home", " - do bazy"}},
                form.HelpAfterLineBreak);
  else
    DrawKeyHelp({{" Enter", " - edycja pozycji, "}, {"Esc", " - powrót do menu, "_mz}, {"Insert", " - z bazy"}},
                form.HelpAfterLineBreak);
}

}  // namespace

void PartyForm(const PartyFormLayout& form) {
  DrawPartyKeyHelp(form);
  int cursor = NameItem;
  for (;;) {
    DrawParty(form, cursor);
    switch (ReadKeyCode()) {
      case KeyIns:
        PickIfAny(form);
        break;
      case KeyHome:
        // The first kind of Home applies the store item's full condition; the second asks just for
        // a loaded file and leaves the name and the table's limit to Append.
        if (form.Home == PartyHomeKey::StoresLikeItsItem) StoreIfAllowed(form);
        else if (form.Home == PartyHomeKey::StoresWhenFileLoaded && !Database.DataFileName.empty())
          form.Append(Database.DataFileName);
        break;
      case KeyEnter:
        cursor = RunItem(form, cursor);
        break;
      case KeyUp:
        // StopCount may be larger than the number of items: with seven stops, Up from item 1 goes
        // to 7, where nothing is highlighted and Enter does nothing.
        cursor = CyclePrevious(cursor, form.StopCount);
        break;
      case KeyDown:
        cursor = CycleNext(cursor, form.StopCount);
        break;
      case KeyEsc:
      case KeySpace:
        // The work area and the key help are cleared by separate calls, so both are needed here.
        CloseEditor();
        ClearKeyHelp();
        return;
      default:
        break;
    }
  }
}
