#include "veltrax/database/append_record.h"

#include <array>
#include <string_view>

#include "platform/codepage.h"
#include "platform/dos.h"
#include "platform/rewrite.h"
#include "platform/textfile.h"
#include "veltrax/database/data_file_format.h"
#include "veltrax/kit/database_state.h"
#include "veltrax/database/load_data_file.h"
#include "veltrax/kit/invoice_document.h"
#include "veltrax/kit/screen_kit.h"
#include "veltrax/kit/settings.h"
#include "veltrax/kit/transfer_order.h"

namespace {

// What tells the four appends apart.
struct AppendKind {
  char Code;
  int32_t DatabaseRecord::*Count;
  PartyRecord* (*Table)();  // compared against the table in memory; nullptr: the file
  int TableSize;
  int PlaceholderFrom;  // first field that gets "-" when empty (a party's name never does)
  int SaveX1, SaveX2;
  std::string_view SavingText, SavedText;
  bool RepairRow23;  // the seller and buyer forms' edge runs under the boxes
  std::string_view FullText;
};

const AppendKind SellerKind{SellerCode, &DatabaseRecord::SellerCount,
                            [] { return Database.SellerTable; }, MaxSellers, 1, 45, 70,
                            "  Zapisuję ... "_mz, "  Sprzedawca zapisany. "_mz, true,
                            "  Baza ma już 15 sprzedawców."_mz};
const AppendKind BuyerKind{BuyerCode, &DatabaseRecord::BuyerCount, nullptr, 0, 1, 48, 70,
                           "  Zapisuję ..."_mz, "  Nabywca zapisany."_mz, true, {}};
const AppendKind GoodsKind{GoodsCode, &DatabaseRecord::GoodsCount, nullptr, 0, 0, 45, 65,
                           "  Zapisuję ... "_mz, "  Towar zapisany."_mz, false, {}};
const AppendKind CreditorKind{CreditorCode, &DatabaseRecord::CreditorCount,
                              [] { return Database.CreditorTable; }, MaxCreditors, 1, 45, 70,
                              "  Zapisuje ..."_mz, "  Wierzyciel zapisany."_mz, false,
                              "  Baza ma już 90 wierzycieli."_mz};

constexpr std::string_view DuplicateText = "  Identyczny zapis juz istnieje.";
// A field that is a code character alone would start a record for every reader, and
// the next sort would tear the file apart there.
constexpr std::string_view CodeFieldText = "  Pole nie może być samym znakiem #, @, & ani $."_mz;
constexpr int RefusalX1 = 40, CodeFieldX1 = 25, RefusalX2 = 75;

// The record being stored: its text fields in file order, and a goods record's rate.
struct AppendSource {
  std::array<std::string*, PartyFieldCount> Texts;
  int TextCount;
  const uint8_t* Rate;
};

int FieldLineCount(const AppendSource& s) { return s.TextCount + (s.Rate ? 1 : 0); }

// Exact byte strings, letter case and blanks included; a rate line counts by its value.
bool SameRecord(const AppendSource& s, const std::string* stored) {
  for (int i = 0; i < s.TextCount; ++i)
    if (stored[i] != *s.Texts[static_cast<std::size_t>(i)]) return false;
  return !s.Rate || ParseRateLine(stored[s.TextCount]) == *s.Rate;
}

bool DuplicateInTable(const AppendKind& kind, const AppendSource& s) {
  PartyRecord* table = kind.Table();
  for (int k = 1; k <= Database.*kind.Count && k <= kind.TableSize; ++k) {
    auto f = FieldsOf(table[k]);
    const std::string stored[PartyFieldCount] = {*f[0], *f[1], *f[2], *f[3]};
    if (SameRecord(s, stored)) return true;
  }
  return false;
}

bool DuplicateInFile(const AppendKind& kind, const AppendSource& s, const std::string& host,
                     const std::string& fileName) {
  TextReader r;
  if (int err = OpenTextReader(r, host)) RunTimeError(err, fileName);
  std::string stored[PartyFieldCount], line;
  std::string* fields[PartyFieldCount] = {&stored[0], &stored[1], &stored[2], &stored[3]};
  bool found = false;
  for (int k = 1; k <= Database.*kind.Count && !found; ++k) {
    SeekRecord(r, kind.Code, line);
    ReadFieldLines(r, fields, FieldLineCount(s), MaxTextLength);
    found = SameRecord(s, stored);
  }
  CloseDataFile(r, fileName);
  return found;
}

void WriteRecord(const AppendKind& kind, const AppendSource& s, const std::string& host,
                 const std::string& fileName) {
  TextWriter w;
  if (int err = AppendTextWriter(w, host)) RunTimeError(err, fileName);
  std::string bytes;
  // A last line without its line end would swallow the code character.
  const int last = w.LastByte;
  if (last == '\r') bytes += '\n';
  else if (last >= 0 && last != '\n') bytes += "\r\n";
  bytes += kind.Code;
  for (int i = 0; i < s.TextCount; ++i) bytes += "\r\n" + *s.Texts[static_cast<std::size_t>(i)];
  if (s.Rate) bytes += "\r\n" + std::to_string(*s.Rate);
  bytes += "\r\n";

  WriteText(w, bytes);
  int err = SyncTextWriter(w);
  if (err) RollBackAppend(w);  // a full disk leaves no part of the record behind
  const int closeErr = CloseTextWriter(w);
  if (!err) err = closeErr;
  if (err) RunTimeError(err, fileName);
}

void AppendRecord(const AppendKind& kind, const AppendSource& s, const std::string& fileName) {
  // A full table would make every later load of this file end the program.
  if (kind.Table && Database.*kind.Count >= kind.TableSize) {
    ShowMessageBox(RefusalX1, RefusalX2, BoxKind::Error, kind.FullText, kind.RepairRow23);
    return;
  }
  for (int i = kind.PlaceholderFrom; i < s.TextCount; ++i) {
    std::string& field = *s.Texts[static_cast<std::size_t>(i)];
    if (field.empty()) field = EmptyFieldMark;
  }
  for (int i = 0; i < s.TextCount; ++i) {
    if (CodeOfLine(*s.Texts[static_cast<std::size_t>(i)])) {
      ShowMessageBox(CodeFieldX1, RefusalX2, BoxKind::Error, CodeFieldText, kind.RepairRow23);
      return;
    }
  }

  const auto host = FindExisting(fileName);
  if (!host) RunTimeError(DosFileNotFound, fileName);
  // Held from the duplicate check to the last byte, so that no tool rewrites the file
  // in between; the sorter of the reload takes it itself.
  DirectoryLock lock;
  if (int err = LockForAppend(lock, *host)) RunTimeError(err, fileName);
  const bool duplicate = kind.Table ? DuplicateInTable(kind, s) : DuplicateInFile(kind, s, *host, fileName);
  if (duplicate) {
    Unlock(lock);
    ShowMessageBox(RefusalX1, RefusalX2, BoxKind::Error, DuplicateText, kind.RepairRow23);
    return;
  }
  ++(Database.*kind.Count);
  WriteRecord(kind, s, *host, fileName);
  Unlock(lock);

  DrawMessageBox(kind.SaveX1, 21, kind.SaveX2, 23, BoxKind::Confirmation, kind.SavingText);
  LoadDataFile(fileName, !Settings.Options[SortOnFirstLoadOnly], true);
  ShowMessageBox(kind.SaveX1, kind.SaveX2, BoxKind::Confirmation, kind.SavedText, kind.RepairRow23);
}

AppendSource PartySource(std::array<std::string*, PartyFieldCount> fields) {
  return {fields, PartyFieldCount, nullptr};
}

}  // namespace

void AppendSeller(const std::string& fileName) {
  AppendRecord(SellerKind, PartySource(FieldsOf(InvoiceDocument.Seller)), fileName);
}

void AppendBuyer(const std::string& fileName) {
  AppendRecord(BuyerKind, PartySource(FieldsOf(InvoiceDocument.Buyer)), fileName);
}

void AppendGoods(const std::string& fileName, int lineNumber) {
  // A number past the last line in use names a line that holds no goods.
  if (lineNumber < 1 || lineNumber > InvoiceDocument.LineCount || lineNumber > MaxInvoiceLines) return;
  InvoiceLine& line = InvoiceDocument.Lines[lineNumber];
  AppendRecord(GoodsKind, {{&line.Name, &line.Code, nullptr, nullptr}, 2, &line.VatRate}, fileName);
}

void AppendCreditor(const std::string& fileName) {
  AppendRecord(CreditorKind, PartySource(FieldsOf(TransferOrder.Creditor)), fileName);
}
