#include "veltrax/invoice/invoice_screen.h"

#include <string>

#include "platform/codepage.h"
#include "platform/console.h"
#include "platform/keyboard.h"
#include "platform/keys.h"
#include "platform/numbers.h"
#include "platform/textfile.h"
#include "veltrax/invoice/buyer_form.h"
#include "veltrax/invoice/clear_invoice.h"
#include "veltrax/invoice/goods_lines_editor.h"
#include "veltrax/invoice/invoice_dates.h"
#include "veltrax/invoice/invoice_printout.h"
#include "veltrax/ksef/ksef_export.h"
#include "veltrax/invoice/line_count_noun.h"
#include "veltrax/invoice/seller_form.h"
#include "veltrax/kit/calendar.h"
#include "veltrax/kit/field_entry.h"
#include "veltrax/kit/invoice_document.h"
#include "veltrax/kit/invoice_totals.h"
#include "veltrax/kit/menu_bar.h"
#include "veltrax/kit/program_state.h"
#include "veltrax/kit/screen_kit.h"
#include "veltrax/kit/settings.h"

namespace {

constexpr int InvoiceMenu = 5;  // the bar's " Faktura ", whose MenuCursor entry is the invoice's cursor
constexpr int ItemCount = 10;
constexpr std::size_t LabelWidth = 29;
constexpr std::size_t ShownNameLength = 15;
constexpr int ValueColumn = 33;
constexpr int PlaceItem = 4, NumberItem = 7;

struct Item {
  int Row;
  std::string_view Label;
};

const Item Items[ItemCount + 1] = {
    {},
    {1, " Sprzedawca:"},
    {2, " Nabywca:"},
    {3, " Data sprzedaży:"_mz},
    {4, " Miejscowość:"_mz},
    {5, " Data wystawienia:"},
    {6, " Towar:"},
    {13, " Numer rachunku:"},
    {15, " DRUKUJ RACHUNEK"},
    {16, " DRUKUJ FAKTURĘ VAT"_mz},
    {18, " WYCZYŚĆ DANE"_mz},
};

std::string DateValue(const CalendarDate& date) {
  return FormatDate(date) + " (" + Shell.DayNames[date.DayOfWeek % 7] + ")";
}

std::string ItemValue(int item) {
  const InvoiceDocumentRecord& d = InvoiceDocument;
  switch (item) {
    case 1: return d.Seller.Name.substr(0, ShownNameLength);
    case 2: return d.Buyer.Name.substr(0, ShownNameLength);
    case 3: return DateValue(d.SaleDate);
    case 4: return d.Place;
    case 5: return DateValue(d.IssueDate);
    case 6: return std::to_string(d.LineCount) + std::string(LineCountNoun(d.LineCount));
    case 7: return d.Number;
    default: return {};
  }
}

void DrawItem(int item, int cursor) {
  std::string label(Items[item].Label);
  label.resize(LabelWidth, ' ');
  GotoXY(2, Items[item].Row);
  WriteMenuItem(label, item == cursor, Yellow);
  if (item > NumberItem) return;
  ColourOnBlack(item == PlaceItem || item == NumberItem ? Yellow : LightGreen);
  Write("  " + ItemValue(item));
}

void DrawTotals() {
  ComputeInvoiceTotals(InvoiceDocument);
  const struct {
    int Row;
    std::string_view Label;
    double Amount;
  } totals[] = {
      {9, "   Wartość towaru bez podatku: "_mz, InvoiceDocument.NetTotal},
      {10, "   Kwota podatku               ", InvoiceDocument.VatTotal},
      {11, "   Wartość z podatkiem:        "_mz, InvoiceDocument.GrossTotal},
  };
  GotoXY(2, 8);
  ColourOnBlack(Yellow);
  Write(" Razem:");
  for (const auto& t : totals) {
    GotoXY(2, t.Row);
    ColourOnBlack(Yellow);
    Write(t.Label);
    ColourOnBlack(LightGreen);
    Write(FormatReal(t.Amount, 7, 2));
  }
}

void DrawInvoiceScreen(int cursor) {
  DrawOpenFrame(25, 4, 77, 23, White, Black);
  // In the order of the rows, so that a long place or number that wraps is overwritten
  // by nothing but the items below it.
  for (int item = 1; item <= 6; ++item) DrawItem(item, cursor);
  DrawTotals();
  for (int item = NumberItem; item <= ItemCount; ++item) DrawItem(item, cursor);
}

// A text typed where its value stands (the place, the number).
std::string EnterInPlace(int item) {
  return EnterField(ValueColumn, Items[item].Row, 0, MaxTextLength);
}

void PrintDocument(uint8_t& cursor, InvoiceKind kind) {
  if (Settings.Options[PrintToFile]) PrintInvoice("WYDRUK", kind);
  if (!PrintInvoice("LPT1", kind)) return;
  cursor = ItemCount;
  // A VAT invoice that reached the printer goes to KSeF's folder too, when one is set.
  if (kind == InvoiceKind::VatInvoice) ExportKsefInvoice();
}

void RunItem(uint8_t& cursor) {
  InvoiceDocumentRecord& d = InvoiceDocument;
  switch (cursor) {
    case 1:
      SellerForm();
      ClearWorkArea();
      cursor = 2;
      break;
    case 2:
      BuyerForm();
      ClearWorkArea();
      cursor = 3;
      break;
    case 3:
      EditSaleDate();
      cursor = 4;
      break;
    case PlaceItem:
      d.Place = CapitaliseFirst(EnterInPlace(PlaceItem));
      cursor = 5;
      break;
    case 5:
      EditIssueDate();
      cursor = 6;
      break;
    case 6:
      GoodsLinesEditor();
      cursor = 7;
      break;
    case NumberItem:
      d.Number = EnterInPlace(NumberItem);
      cursor = 8;
      break;
    case 8:
      PrintDocument(cursor, InvoiceKind::Bill);
      break;
    case 9:
      PrintDocument(cursor, InvoiceKind::VatInvoice);
      break;
    default:
      ClearInvoice();
      cursor = 1;
      break;
  }
  // The forms leave the way they would leave the bar's menus; this screen is still open,
  // so a saver run from here brings it back.
  Shell.MenuOpen = true;
}

}  // namespace

void InvoiceScreen() {
  uint8_t& cursor = Shell.MenuCursor[InvoiceMenu];
  for (;;) {
    DrawInvoiceScreen(cursor);
    for (bool redraw = false; !redraw;) {
      if (WaitKeyOrSaver(Settings.Options[ScreenSaver], Shell.HomeDir)) return;
      // The zero before an extended key is a key without meaning here; the scan code
      // that follows it is then taken alone, so "P", "H", "M" and "K" act as the arrows.
      const uint8_t key = ReadKey();
      if (LeaveSubmenuOnKey(key)) return;
      redraw = true;
      if (key == KeyEnter) RunItem(cursor);
      else if (key == KeyDown) cursor = static_cast<uint8_t>(CycleNext(cursor, ItemCount));
      else if (key == KeyUp) cursor = static_cast<uint8_t>(CyclePrevious(cursor, ItemCount));
      else redraw = false;
    }
  }
}
