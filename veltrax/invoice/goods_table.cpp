/*
 * Draws the goods table from InvoiceDocument without changing it. DrawGoodsTable sets up the box
 * first, because the rows and columns used afterwards count from its interior, then writes the
 * header, the row numbers and the cells of the lines in use. The GrossPriceEntry option picks both
 * the price heading and the price shown, so the two have to change together.
 */
#include "veltrax/invoice/goods_table.h"

#include "platform/codepage.h"
#include "platform/console.h"
#include "platform/numbers.h"
#include "veltrax/kit/invoice_document.h"
#include "veltrax/kit/invoice_totals.h"
#include "veltrax/kit/screen_kit.h"
#include "veltrax/kit/settings.h"

namespace {

void DrawHeader() {
  GotoXY(1, 1);
  ColourOnBlack(LightGreen);
  Write("  Lp  ");
  ColourOnBlack(Yellow);
  Write(Settings.Options[GrossPriceEntry] ? "Nazwa               SWW/KU  Ilość  Cena+VAT   "_mz
                                          : "Nazwa               SWW/KU  Ilość  Cena szt.  "_mz);
  ColourOnBlack(LightGreen);
  Write("Wartość   "_mz);
  ColourOnBlack(Yellow);
  Write("%");
  ColourOnBlack(LightGreen);
  Write("   Wart.+VAT");
}

void DrawNumber(int line, bool selected) {
  GotoXY(1, RowOfLine(line));
  ColourOnBlack(LightGreen);
  Write(" ");
  WriteMenuItem(" " + std::to_string(line) + ". ", selected, LightGreen);
}

// Name and code are cut so that they end before the next column: a code of 8 characters from
// column 27 ends at 34, and the quantity starts at 37.
void DrawLine(int k) {
  const InvoiceLine& line = InvoiceDocument.Lines[k];
  const int row = RowOfLine(k);
  ColourOnBlack(LightGreen);
  GotoXY(NameColumn, row);
  Write(line.Name.substr(0, ShownNameLength));
  GotoXY(CodeColumn, row);
  Write(line.Code.substr(0, ShownCodeLength));
  GotoXY(QuantityColumn, row);
  Write(line.Quantity);
  GotoXY(PriceColumn, row);
  Write(AmountCell(Settings.Options[GrossPriceEntry] ? line.GrossUnitPrice : line.NetUnitPrice));
  GotoXY(NetColumn, row);
  Write(AmountCell(LineNetValue(line)));
  GotoXY(RateColumn, row);
  // A rate of 100 or more marks an exempt line and shows as "zw" in place of a number.
  Write(line.VatRate >= 100 ? std::string(" zw ") : " " + std::to_string(line.VatRate));
  GotoXY(GrossColumn, row);
  Write(AmountCell(LineGrossValue(line)));
}

}  // namespace

// The blanks make up for the growing number: 250.50, 12345.67 and 123456.78 all come out nine
// characters wide.
std::string AmountCell(double value) {
  std::string cell;
  if (value < 10000) cell += ' ';
  if (value < 100000) cell += ' ';
  return cell + FormatReal(value, 7, 2);
}

void DrawGoodsTable(bool selectionMode, int selectedLine) {
  DrawFrame(1, 4, 79, 23, White, Black);
  DrawHeader();
  for (int k = 1; k <= MaxInvoiceLines; ++k) DrawNumber(k, selectionMode && k == selectedLine);
  for (int k = 1; k <= InvoiceDocument.LineCount && k <= MaxInvoiceLines; ++k) DrawLine(k);
}
