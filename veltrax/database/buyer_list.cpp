// The buyer list: the file's buyers in file order, 15 to a page, read from the file
// while the list is shown (only their count is kept in memory).
#include <string>

#include "platform/console.h"
#include "platform/keyboard.h"
#include "platform/keys.h"
#include "platform/dos.h"
#include "platform/textfile.h"
#include "veltrax/database/data_file_format.h"
#include "veltrax/database/paged_list.h"
#include "veltrax/kit/database_state.h"
#include "veltrax/database/pickers.h"
#include "veltrax/kit/invoice_document.h"
#include "veltrax/kit/screen_kit.h"

namespace {

constexpr int BlankRowWidth = 57;

struct BuyerList {
  TextReader File;
  std::string Line;
  int Page = 0;     // entries of BuyerPage read for this page
  long Shown = 0;   // buyers consumed from the file's start up to this page's end
  int Current = 1;  // highlighted row
};

// Goes on from the file's current place.
void ReadPage(BuyerList& list) {
  list.Page = 0;
  for (int i = 1; i <= BuyerPageSize; ++i) {
    if (SeekRecord(list.File, BuyerCode, list.Line)) list.Page = i;
    auto fields = FieldsOf(Database.BuyerPage[i]);
    ReadFieldLines(list.File, fields.data(), PartyFieldCount);
  }
  list.Shown += list.Page;
  if (list.Current > list.Page) list.Current = list.Page;
  if (list.Current < 1) list.Current = 1;
}

// Pages start at whole multiples of 15, so the one before this starts 15 earlier than
// this one; the file is read again from its start up to there.
void ReadPreviousPage(BuyerList& list) {
  const long thisPageStart = list.Shown - list.Page;
  const long previousStart = thisPageStart >= BuyerPageSize ? thisPageStart - BuyerPageSize : 0;
  if (int err = RewindTextReader(list.File)) RunTimeError(err, Database.DataFileName);
  SkipRecords(list.File, BuyerCode, PartyFieldCount, previousStart, list.Line);
  list.Shown = previousStart;
  ReadPage(list);
}

std::string Column(const std::string& text, std::size_t width) {
  std::string out(text, 0, width);
  out.resize(width, ' ');
  return out;
}

void DrawFrameForPage(const BuyerList& list) {
  const int bottom = Database.BuyerCount <= BuyerPageSize ? list.Page + 6 : 21;
  DrawFrame(11, 5, 79, bottom, White, Black);
}

void DrawRow(int k, bool highlighted) {
  const BuyerRecord& b = Database.BuyerPage[k];
  GotoXY(2, k);
  WriteMenuItem(" " + Column(b.Name, 20) + " " + Column(b.Address, 10) + " " +
                    Column(b.PaymentTerms, 10) + " " + Column(b.Nip, 10),
                highlighted, LightGreen);
}

void DrawRows(const BuyerList& list, int highlighted) {
  for (int k = 1; k <= list.Page; ++k) DrawRow(k, k == highlighted);
  if (Database.BuyerCount <= BuyerPageSize) return;
  ColourOnBlack(LightGreen);
  for (int k = list.Page + 1; k <= BuyerPageSize; ++k) {
    GotoXY(2, k);
    Write(std::string(BlankRowWidth, ' '));
  }
}

}  // namespace

void BrowseBuyers() {
  BuyerList list;
  OpenDataFile(list.File, Database.DataFileName);
  ReadPage(list);
  DrawFrameForPage(list);
  for (;;) {
    DrawRows(list, list.Current);
    PageTurn turn = PageTurn::None;
    const uint8_t key = ReadKeyCode();
    switch (key) {
      case KeyEnter:
        InvoiceDocument.Buyer = Database.BuyerPage[list.Current];
        DrawRows(list, 0);
        CloseDataFile(list.File, Database.DataFileName);
        return;
      case KeyEsc:
      case KeySpace:
        DrawRows(list, 0);
        CloseDataFile(list.File, Database.DataFileName);
        return;
      default:
        turn = MovePagedList(key, list.Current, list.Page, list.Shown, Database.BuyerCount, BuyerPageSize);
        break;
    }
    if (turn == PageTurn::Next) ReadPage(list);
    if (turn == PageTurn::Previous) ReadPreviousPage(list);
    if (turn != PageTurn::None) DrawFrameForPage(list);
    if (list.Current < 1) list.Current = 1;
  }
}
