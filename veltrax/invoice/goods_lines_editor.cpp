/*
 * Runs the key loop of the goods table. Each pass redraws the table from InvoiceDocument and the
 * local GoodsEditorState, then one key changes that state or hands over to the code that adds,
 * stores or deletes a line. Nothing is returned: the lines stay in InvoiceDocument, where the
 * invoice screen and the printout find them.
 */
#include "veltrax/invoice/goods_lines_editor.h"

#include "platform/codepage.h"
#include "platform/keyboard.h"
#include "platform/keys.h"
#include "platform/speaker.h"
#include "veltrax/database/append_record.h"
#include "veltrax/invoice/goods_table.h"
#include "veltrax/invoice/invoice_lines.h"
#include "veltrax/invoice/pick_goods_line.h"
#include "veltrax/invoice/typed_line_entry.h"
#include "veltrax/kit/database_state.h"
#include "veltrax/kit/invoice_document.h"
#include "veltrax/kit/menu_bar.h"
#include "veltrax/kit/screen_kit.h"

namespace {

// After an arrow: the first one selects the last line, and selection starts once there
// is a line to select.
void ArrowSelects(GoodsEditorState& e) {
  if (!e.SelectionMode) e.SelectedLine = InvoiceDocument.LineCount;
  if (InvoiceDocument.LineCount >= 1) e.SelectionMode = true;
}

bool TableFull() { return InvoiceDocument.LineCount >= MaxInvoiceLines; }

}  // namespace

void GoodsLinesEditor() {
  DrawKeyHelp({{" Enter", " - edycja linii, "},
               {"Esc", " - powrót do menu, "_mz},
               {"Insert, 2 x Enter", " - towar z bazy"}},
              {{" Home", "  - towar do bazy, "},
               {"\x18,\x19", " - wybór linii, "_mz},
               {"Del ", " - kasowanie linii"}});
  GoodsEditorState e;
  for (;;) {
    DrawGoodsTable(e.SelectionMode, e.SelectedLine);
    // Codes alone: "G", "R", "P", "H" and "S" act as Home, Insert, Down, Up and Del.
    switch (ReadKeyCode()) {
      case KeyHome:
        if (e.SelectionMode && !Database.DataFileName.empty())
          AppendGoods(Database.DataFileName, e.SelectedLine);
        break;
      // PickGoodsLine counts on room for a line and on at least one goods record, so both are
      // checked before the call.
      case KeyIns:
        if (TableFull() || Database.GoodsCount == 0) RefusalTone();
        else PickGoodsLine();
        break;
      case KeyEnter:
        if (TableFull()) RefusalTone();
        else TypeNewLine(e);
        break;
      case KeyEsc:
      case KeySpace:
        // While a line is selected, Esc or Space ends the selection and the editor stays open; it
        // takes another press to leave.
        if (e.SelectionMode) {
          e.SelectionMode = false;
          break;
        }
        CloseEditor();
        ClearKeyHelp();
        return;
      case KeyDown:
        if (e.SelectedLine < InvoiceDocument.LineCount) ++e.SelectedLine;
        ArrowSelects(e);
        break;
      case KeyUp:
        if (e.SelectedLine > 1) --e.SelectedLine;
        ArrowSelects(e);
        break;
      case KeyDel:
        if (e.SelectionMode && InvoiceDocument.LineCount >= 1) DeleteInvoiceLine(e.SelectedLine);
        break;
      default:
        break;
    }
  }
}
