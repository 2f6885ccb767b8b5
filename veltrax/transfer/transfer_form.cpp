/*
 * Runs the transfer order's submenu: draws the items with their values, waits for a key, moves the
 * highlight or runs an item. The items work directly on the shared TransferOrder, so the next
 * drawing shows what they changed. The cursor lives in Shell and so outlasts a visit. Running an
 * item yields the next cursor: usually one further, the same after a failed printout, the first
 * after clearing.
 */
#include "veltrax/transfer/transfer_form.h"

#include <cstdint>
#include <string>

#include "platform/codepage.h"
#include "platform/keyboard.h"
#include "platform/keys.h"
#include "veltrax/kit/calendar.h"
#include "veltrax/kit/field_entry.h"
#include "veltrax/kit/form_items.h"
#include "veltrax/kit/menu_bar.h"
#include "veltrax/kit/program_state.h"
#include "veltrax/kit/screen_kit.h"
#include "veltrax/kit/settings.h"
#include "veltrax/kit/transfer_order.h"
#include "veltrax/transfer/party_form.h"
#include "veltrax/transfer/transfer_amount.h"
#include "veltrax/transfer/transfer_date.h"
#include "veltrax/transfer/transfer_printout.h"

namespace {

constexpr int ItemCount = 7;
constexpr int TitleItem = 4, AmountItem = 5, PrintItem = 6, ClearItem = 7;
// Rows inside the frame, indexed by item from 1; entry 0 is unused. The gaps set the print and
// clear items apart.
constexpr int ItemRows[ItemCount + 1] = {0, 1, 2, 3, 4, 5, 7, 9};
constexpr int ValueColumn = 28;
constexpr std::size_t ShownNameLength = 15;

void DrawItems(int cursor) {
  const TransferOrderRecord& order = TransferOrder;
  // The remainder keeps the index within seven names: a weekday of 7 gets the name of day 0.
  const std::string date = FormatDate(order.TransferDate) + " (" +
                           Shell.DayNames[order.TransferDate.DayOfWeek % 7] + ")";
  const std::string values[ItemCount + 1] = {
      {},
      "  " + order.Debtor.Name.substr(0, ShownNameLength),
      "  " + order.Creditor.Name.substr(0, ShownNameLength),
      "  " + date,
      "  " + order.Title,
      "  " + ShownTransferAmount(order.Amount),
      {},
      {},
  };
  const std::string_view labels[ItemCount + 1] = {
      {},
      " Nazwa dłużnika:        "_mz,
      " Nazwa wierzyciela:     ",
      " Data wystawienia:      ",
      " Tytuł przelewu:        "_mz,
      " Kwota:                 ",
      " DRUKUJ PRZELEW BANKOWY ",
      " WYCZYŚĆ DANE           "_mz,
  };
  for (int item = 1; item <= ItemCount; ++item)
    DrawFormItem(ItemRows[item], labels[item], item == cursor, true, values[item]);
}

void ClearTransferOrder() {
  // A copy of today's date, so editing the order's date later leaves today alone.
  TransferOrder.TransferDate = Shell.TodayDate;
  TransferOrder.Title.clear();
  TransferOrder.Amount = 0;
  TransferOrder.Debtor = {};
  TransferOrder.Creditor = {};
}

// The highlighted item after it has run.
uint8_t RunItem(uint8_t cursor) {
  switch (cursor) {
    case 1:
      EditDebtor();
      // The party forms draw beyond this form's frame, and the redraw that follows would not cover
      // what they leave there.
      ClearWorkArea();
      break;
    case 2:
      EditCreditor();
      ClearWorkArea();
      break;
    case 3:
      EditTransferDate();
      break;
    case TitleItem:
      // The visible part of the row is blanked; a longer title goes on the line as typed.
      TransferOrder.Title = EnterField(ValueColumn, ItemRows[TitleItem], 19, 255);
      break;
    case AmountItem:
      // Asked until the line is a sum a transfer can be for.
      TransferOrder.Amount = EnterRealField(ValueColumn, ItemRows[AmountItem], 23, ReadTransferAmount);
      break;
    case PrintItem:
      // The result for the file is not used: the printer is tried in either case and it alone
      // decides where the cursor goes.
      if (Settings.Options[PrintToFile]) PrintTransferOrder("WYDRUK");
      return PrintTransferOrder("LPT1") ? ClearItem : PrintItem;
    default:
      ClearTransferOrder();
      return 1;
  }
  return static_cast<uint8_t>(cursor + 1);
}

}  // namespace

void TransferForm() {
  uint8_t& cursor = Shell.MenuCursor[6];
  for (;;) {
    // Drawn again after each item that ran, since an item may have drawn over it; the arrows only
    // need the items redrawn.
    DrawOpenFrame(30, 4, 77, 14, White, Black);
    bool ran = false;
    while (!ran) {
      DrawItems(cursor);
      // Returns with the key that ended the saver still unread, so it acts on the next visit.
      if (WaitKeyOrSaver(Settings.Options[ScreenSaver], Shell.HomeDir)) return;
      const uint8_t key = ReadKeyCode();
      switch (key) {
        case KeyEnter:
          cursor = RunItem(cursor);
          ran = true;
          break;
        case KeyDown:
          cursor = static_cast<uint8_t>(CycleNext(cursor, ItemCount));
          break;
        case KeyUp:
          cursor = static_cast<uint8_t>(CyclePrevious(cursor, ItemCount));
          break;
        default:
          // Keys that do not leave the submenu fall through and the form waits again.
          if (LeaveSubmenuOnKey(key)) return;
          break;
      }
    }
  }
}
