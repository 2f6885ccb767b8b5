// The seller, debtor and creditor lists: one frame hanging from row 5, one row per entry.
#include <string>

#include "platform/console.h"
#include "platform/keyboard.h"
#include "platform/keys.h"
#include "veltrax/database/data_file_format.h"
#include "veltrax/kit/database_state.h"
#include "veltrax/database/load_data_file.h"
#include "veltrax/database/pickers.h"
#include "veltrax/kit/invoice_document.h"
#include "veltrax/kit/screen_kit.h"
#include "veltrax/kit/settings.h"
#include "veltrax/kit/transfer_order.h"

namespace {

// The frame may reach row 23, the last of the work area: 17 entries. A longer creditor
// list scrolls inside it so that the highlighted entry stays in view.
constexpr int VisibleRows = 17;
// A name is cut where it would reach the frame's last column, so that it never wraps
// into the next entry's row or scrolls the list.
constexpr std::size_t ShownNameLength = 63;

void DrawEntry(const PartyRecord& entry, int row, bool highlighted) {
  GotoXY(2, row);
  std::string text = " ";
  text.append(entry.Name, 0, ShownNameLength);
  text += ' ';
  WriteMenuItem(text, highlighted, LightGreen);
}

// count is the table's count as the reload leaves it.
void PickFromTable(const PartyRecord* table, const int32_t& count, PartyRecord& destination) {
  LoadDataFile(Database.DataFileName, !Settings.Options[SortOnFirstLoadOnly], true);
  const int n = count;
  const int rows = n < VisibleRows ? n : VisibleRows;
  DrawFrame(11, 5, 79, rows + 6, White, Black);
  int current = 1, first = 1;
  for (;;) {
    if (current < first) first = current;
    if (current > first + rows - 1) first = current - rows + 1;
    for (int k = first; k < first + rows; ++k) DrawEntry(table[k], k - first + 1, k == current);
    switch (ReadKeyCode()) {
      case KeyEnter:
        if (n < 1) return;  // nothing shown, nothing to take
        destination = table[current];
        DrawEntry(table[current], current - first + 1, false);
        return;
      case KeyEsc:
      case KeySpace:
        if (n >= 1) DrawEntry(table[current], current - first + 1, false);
        return;
      case KeyHome:
      case KeyPgUp:
        current = 1;
        break;
      case KeyEnd:
      case KeyPgDn:
        current = n;
        break;
      case KeyUp:
        current = current <= 1 ? n : current - 1;
        break;
      case KeyDown:
        current = current >= n ? 1 : current + 1;
        break;
      default:
        break;
    }
    if (current < 1) current = 1;
  }
}

}  // namespace

void PickSeller() { PickFromTable(Database.SellerTable, Database.SellerCount, InvoiceDocument.Seller); }

void PickDebtor() { PickFromTable(Database.SellerTable, Database.SellerCount, TransferOrder.Debtor); }

void PickCreditor() {
  PickFromTable(Database.CreditorTable, Database.CreditorCount, TransferOrder.Creditor);
}
