#include "veltrax/invoice/pick_goods_line.h"

#include <cmath>
#include <cstdint>
#include <string>

#include "platform/codepage.h"
#include "platform/console.h"
#include "platform/dos.h"
#include "platform/keyboard.h"
#include "platform/keys.h"
#include "platform/speaker.h"
#include "platform/line_input.h"
#include "platform/numbers.h"
#include "platform/textfile.h"
#include "veltrax/database/data_file_format.h"
#include "veltrax/database/paged_list.h"
#include "veltrax/invoice/line_prices.h"
#include "veltrax/kit/database_state.h"
#include "veltrax/kit/field_entry.h"
#include "veltrax/kit/invoice_document.h"
#include "veltrax/kit/screen_kit.h"
#include "veltrax/kit/settings.h"

namespace {

constexpr int PageSize = 10;
constexpr int BlankRowWidth = 57;

struct GoodsEntry {
  std::string Name, Code;
  uint8_t Rate = 0;
};

struct GoodsList {
  TextReader File;
  std::string Line;
  GoodsEntry Page[PageSize + 1];  // 1..PageCount
  int PageCount = 0;
  int32_t ReadSoFar = 0;  // goods records read from the file's start
  int Selected = 1;
};

// A read that failed on the way ends the program as any failed read did, rather than
// showing a list cut short.
void CheckRead(GoodsList& list) {
  if (list.File.Error) RunTimeError(list.File.Error, Database.DataFileName);
}

// Goes on from the file's current place.
void FillPage(GoodsList& list) {
  list.PageCount = 0;
  for (int k = 1; k <= PageSize; ++k) {
    if (SeekRecord(list.File, GoodsCode, list.Line)) list.PageCount = k;
    GoodsEntry& entry = list.Page[k];
    std::string* fields[] = {&entry.Name, &entry.Code, &list.Line};
    ReadFieldLines(list.File, fields, GoodsFieldCount);
    entry.Rate = ParseRateLine(list.Line);
  }
  CheckRead(list);
  list.ReadSoFar += list.PageCount;
}

// Read again from the file's start. The rule counts whole tens of the records read so
// far, so after a last page of fewer than five records it goes back two pages.
void FillPreviousPage(GoodsList& list) {
  int32_t skip = static_cast<int32_t>(std::round(list.ReadSoFar / 10.0 - 2)) * 10;
  if (skip < 0) skip = 0;
  if (int err = RewindTextReader(list.File)) RunTimeError(err, Database.DataFileName);
  SkipRecords(list.File, GoodsCode, GoodsFieldCount, skip, list.Line);
  CheckRead(list);
  list.ReadSoFar = skip;
  FillPage(list);
}

std::string Padded(const std::string& text, std::size_t width) {
  std::string out(text, 0, width);
  out.resize(width, ' ');
  return out;
}

std::string EntryText(const GoodsEntry& e) {
  std::string text = " " + Padded(e.Name, 40) + " " + Padded(e.Code, 10);
  if (e.Rate >= 100) return text + "  zw   ";
  text += "  " + std::to_string(e.Rate) + "%  ";
  if (e.Rate < 10) text += ' ';
  return text;
}

void DrawListFrame(GoodsList& list) {
  if (Database.GoodsCount < 11) DrawFrame(10, 7, 72, list.PageCount + 8, White, Black);
  else DrawFrame(10, 7, 72, 18, White, Black);
  if (list.Selected > list.PageCount) list.Selected = list.PageCount;
}

void DrawEntries(const GoodsList& list) {
  for (int k = 1; k <= list.PageCount; ++k) {
    GotoXY(2, k);
    WriteMenuItem(EntryText(list.Page[k]), k == list.Selected, LightGreen);
  }
  if (Database.GoodsCount < 11) return;
  ColourOnBlack(LightGreen);
  for (int k = list.PageCount + 1; k <= PageSize; ++k) {
    GotoXY(2, k);
    Write(std::string(BlankRowWidth, ' '));
  }
}

// The prompt in yellow, the answer typed in light green, asked again on a new line of
// the box until it is a number; then the prompt once more with the value.
template <class Number>
Number AskNumber(std::string_view prompt, bool (*convert)(std::string_view, Number&)) {
  Number value{};
  for (;;) {
    ColourOnBlack(Yellow);
    Write(prompt);
    ColourOnBlack(LightGreen);
    if (convert(ReadLn(), value)) break;
    RefusalTone();
  }
  Write(prompt);
  return value;
}

void AskPriceAndQuantity(InvoiceLine& line) {
  const bool grossTyped = Settings.Options[GrossPriceEntry];
  DrawFrame(5, 7, 55, 9, White, Black);
  const double price = AskNumber<double>(grossTyped ? " Podaj cenę brutto (za sztukę):  "_mz
                                                    : " Podaj cenę netto (za sztukę): "_mz,
                                         TypedReal);
  Write(FormatReal(price, 7, 2));
  (grossTyped ? line.GrossUnitPrice : line.NetUnitPrice) = price;
  ComputeLinePrices(line, grossTyped, Settings.Options[RoundGrossToNet]);
  DrawFrame(15, 10, 35, 12, White, Black);
  line.Quantity = AskNumber<int32_t>(" Podaj ilość: "_mz, TypedQuantity);
  Write(static_cast<long>(line.Quantity));
}

}  // namespace

void PickGoodsLine() {
  GoodsList list;
  OpenDataFile(list.File, Database.DataFileName);
  FillPage(list);
  DrawListFrame(list);
  for (;;) {
    DrawEntries(list);
    PageTurn turn = PageTurn::None;
    const uint8_t key = ReadKeyCode();
    switch (key) {
      case KeyEnter: {
        // A file that has lost its goods since it was counted shows an empty list: nothing to take.
        if (list.PageCount < 1 || list.Selected < 1 || InvoiceDocument.LineCount >= MaxInvoiceLines) break;
        InvoiceDocumentRecord& d = InvoiceDocument;
        const GoodsEntry& chosen = list.Page[list.Selected];
        InvoiceLine& line = d.Lines[++d.LineCount];
        line.Name = chosen.Name;
        line.Code = chosen.Code;
        line.VatRate = chosen.Rate;
        AskPriceAndQuantity(line);
        CloseDataFile(list.File, Database.DataFileName);
        return;
      }
      case KeyEsc:
      case KeySpace:
        CloseDataFile(list.File, Database.DataFileName);
        return;
      default:
        turn = MovePagedList(key, list.Selected, list.PageCount, list.ReadSoFar, Database.GoodsCount, PageSize);
        break;
    }
    if (turn == PageTurn::Next) FillPage(list);
    if (turn == PageTurn::Previous) FillPreviousPage(list);
    if (turn != PageTurn::None) DrawListFrame(list);
  }
}
