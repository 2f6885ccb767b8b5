/*
 * Adds one goods line to the invoice by reading its fields from left to right on the line's own
 * table row, then has both unit prices worked out. TypeNewLine counts the line before anything is
 * typed, and an empty name with goods on file takes that count back and hands over to the goods
 * list. LineCount must be below MaxInvoiceLines on entry, since the new line goes into the next
 * element of Lines.
 */
#include "veltrax/invoice/typed_line_entry.h"

#include <string>

#include "platform/console.h"
#include "platform/keyboard.h"
#include "platform/keys.h"
#include "platform/numbers.h"
#include "platform/textfile.h"
#include "veltrax/invoice/goods_table.h"
#include "veltrax/invoice/line_prices.h"
#include "veltrax/invoice/pick_goods_line.h"
#include "veltrax/kit/database_state.h"
#include "veltrax/kit/field_entry.h"
#include "veltrax/kit/invoice_document.h"
#include "veltrax/kit/screen_kit.h"
#include "veltrax/kit/settings.h"

namespace {

// How much of the row each number's entry blanks before it is typed again.
constexpr int QuantityBlanks = PriceColumn - QuantityColumn;
// The price is typed from column 45, but the formatted number is written from column 42.
constexpr int TypedPriceColumn = 45, PriceBlanks = NetColumn - TypedPriceColumn;
constexpr int ShownPriceColumn = 42;
constexpr int LastRateChoice = 3;

// The typed text again in light green, cut to what the table shows of it, the rest of
// its field blanked.
void RewriteField(int column, int row, const std::string& text, int shownLength, int width) {
  // The cut concerns the screen alone; the invoice line keeps the whole text. The padding then
  // removes what the typing left further right.
  std::string shown = text.substr(0, static_cast<std::size_t>(shownLength));
  shown.resize(static_cast<std::size_t>(width), ' ');
  GotoXY(column, row);
  ColourOnBlack(LightGreen);
  Write(shown);
}

// Choice 0 shows "zw" whatever number its setting holds; choices 1 to 3 show theirs.
std::string RateChoiceText(int choice) {
  if (choice == 0) return " zw ";
  return " " + std::to_string(Settings.VatRates[choice]) + " ";
}

// The arrows stop at 0 and at LastRateChoice without wrapping, and Enter is the one way out, so a
// rate is always chosen.
int ChooseRate(int row, int choice) {
  for (;;) {
    GotoXY(RateColumn, row);
    ColourOnBlack(LightGreen);
    // Clears four cells first, as " 7 " is shorter than " 22 " and would leave a highlighted cell
    // behind.
    Write("    ");
    GotoXY(RateColumn, row);
    BlackOnColour(LightGreen);
    Write(RateChoiceText(choice));
    switch (ReadKeyCode()) {
      case KeyDown:
        if (choice < LastRateChoice) ++choice;
        break;
      case KeyUp:
        if (choice > 0) --choice;
        break;
      case KeyEnter:
        return choice;
      default:
        break;
    }
  }
}

}  // namespace

void TypeNewLine(GoodsEditorState& editor) {
  InvoiceDocumentRecord& d = InvoiceDocument;
  ++d.LineCount;
  ++editor.SelectedLine;
  editor.SelectionMode = false;
  const int row = RowOfLine(d.LineCount);
  InvoiceLine& line = d.Lines[d.LineCount];

  line.Name = CapitaliseFirst(EnterField(NameColumn, row, 0, MaxFieldLength));
  // Without goods on file an empty name is accepted and the entry goes on with the code.
  if (line.Name.empty() && Database.GoodsCount >= 1) {
    // The second Enter of "2 x Enter": the goods list instead of a typed line.
    --d.LineCount;
    PickGoodsLine();
    return;
  }
  RewriteField(NameColumn, row, line.Name, ShownNameLength, CodeColumn - NameColumn);
  line.Code = EnterField(CodeColumn, row, 0, MaxFieldLength);
  RewriteField(CodeColumn, row, line.Code, ShownCodeLength, QuantityColumn - CodeColumn);

  line.Quantity = EnterQuantityField(QuantityColumn, row, QuantityBlanks);
  // The option decides which of the two unit prices is the typed one; the other needs the VAT
  // rate, so ComputeLinePrices comes after the choice of rate.
  const bool grossTyped = Settings.Options[GrossPriceEntry];
  const double price = EnterRealField(TypedPriceColumn, row, PriceBlanks);
  (grossTyped ? line.GrossUnitPrice : line.NetUnitPrice) = price;
  GotoXY(ShownPriceColumn, row);
  ColourOnBlack(LightGreen);
  Write(FormatReal(price, 7, 2));

  // Kept in the editor's state, so the next line starts with the rate chosen last.
  editor.RateChoice = ChooseRate(row, editor.RateChoice);
  line.VatRate = Settings.VatRates[editor.RateChoice];
  ComputeLinePrices(line, grossTyped, Settings.Options[RoundGrossToNet]);
}
