#include "veltrax/database/load_data_file.h"

#include <utility>

#include "platform/codepage.h"
#include "platform/console.h"
#include "platform/dos.h"
#include "platform/textfile.h"
#include "veltrax/database/data_file_format.h"
#include "veltrax/database/load_messages.h"
#include "veltrax/kit/database_state.h"
#include "veltrax/database/sorter_run.h"
#include "veltrax/kit/invoice_document.h"

namespace {

// The loading of one table, fed line by line: it looks for its code line and takes the
// field lines that follow, exactly as a search of its own from the file's start would,
// so that the count and both tables come from one reading of the file.
struct TableLoad {
  char Code;
  PartyRecord* Table;  // 1-based
  int Size;
  int Found = 0;
  int FieldsLeft = 0;

  // code: the line's record code, 0 for any other line.
  void Take(std::string_view line, char code) {
    if (FieldsLeft > 0) {
      auto fields = FieldsOf(Table[Found]);
      fields[static_cast<std::size_t>(PartyFieldCount - FieldsLeft)]->assign(line.substr(0, MaxFieldLength));
      --FieldsLeft;
    } else if (code == Code && Found < Size) {
      ++Found;
      FieldsLeft = PartyFieldCount;
    }
  }

  // Records counted but not found (their code lines were read as fields), and the fields
  // of a record cut short by the end of the file, come out empty.
  void Finish(int counted) {
    auto fields = FieldsOf(Table[Found]);
    for (int i = PartyFieldCount - FieldsLeft; FieldsLeft > 0 && i < PartyFieldCount; ++i)
      fields[static_cast<std::size_t>(i)]->clear();
    for (int k = Found + 1; k <= counted && k <= Size; ++k) Table[k] = PartyRecord{};
  }
};

// What one reading of the file found, taken into the program only when the reading
// went through, so that a read that fails leaves the last loaded file's picture whole.
struct LoadedTables {
  PartyRecord Sellers[MaxSellers + 1];      // 1-based
  PartyRecord Creditors[MaxCreditors + 1];  // 1-based
};

// 0, or the DOS error of a reading that failed (only with ReadFailure::Return).
int CountAndLoad(const std::string& fileName, ReadFailure onReadFailure) {
  TextReader r;
  if (const int err = OpenDataFileReporting(r, fileName)) {
    if (onReadFailure == ReadFailure::EndProgram) RunTimeError(err, fileName);
    return err;
  }
  long counts[4] = {0, 0, 0, 0};  // sellers, buyers, goods, creditors
  LoadedTables loaded;
  TableLoad sellers{SellerCode, loaded.Sellers, MaxSellers};
  TableLoad creditors{CreditorCode, loaded.Creditors, MaxCreditors};
  while (!TextEof(r)) {
    const std::string_view line = ReadTextLineView(r, MaxTextLength);
    const char code = CodeOfLine(line);
    switch (code) {
      case SellerCode: ++counts[0]; break;
      case BuyerCode: ++counts[1]; break;
      case GoodsCode: ++counts[2]; break;
      case CreditorCode: ++counts[3]; break;
      default: break;
    }
    // Most lines are neither a code line nor a field of a table's record.
    if (code || sellers.FieldsLeft) sellers.Take(line, code);
    if (code || creditors.FieldsLeft) creditors.Take(line, code);
  }
  if (onReadFailure == ReadFailure::EndProgram) {
    CloseDataFile(r, fileName);
  } else {
    const int err = r.Error;
    CloseTextReader(r);
    if (err) return err;
  }

  Database.SellerCount = static_cast<int32_t>(counts[0]);
  Database.BuyerCount = static_cast<int32_t>(counts[1]);
  Database.GoodsCount = static_cast<int32_t>(counts[2]);
  Database.CreditorCount = static_cast<int32_t>(counts[3]);
  if (counts[0] > MaxSellers)
    ReportLimitAndEnd(counts[0] - MaxSellers, " maksymalna ilość sprzedawców w bazie danych."_mz,
                      "Użyj programu SELEKCJA.EXE do skasowania części zapisów."_mz);
  if (counts[3] > MaxCreditors)
    ReportLimitAndEnd(counts[3] - MaxCreditors, " maksymalna ilość wierzycieli w bazie danych."_mz,
                      "Użyj programu SELEKCJA.EXE do skasowanie części zapisów."_mz);
  sellers.Finish(static_cast<int>(counts[0]));
  creditors.Finish(static_cast<int>(counts[3]));
  // Entries above the count keep what an earlier load left there.
  for (long k = 1; k <= counts[0] && k <= MaxSellers; ++k) Database.SellerTable[k] = std::move(loaded.Sellers[k]);
  for (long k = 1; k <= counts[3] && k <= MaxCreditors; ++k)
    Database.CreditorTable[k] = std::move(loaded.Creditors[k]);
  return 0;
}

// A seller already on the invoice is never replaced; an empty field of the first seller
// leaves the invoice's field as it was.
void TakeDefaultSeller() {
  if (Database.SellerCount < 1 || !InvoiceDocument.Seller.Name.empty()) return;
  auto from = FieldsOf(Database.SellerTable[1]);
  auto to = FieldsOf(InvoiceDocument.Seller);
  for (int i = 0; i < PartyFieldCount; ++i)
    if (!from[i]->empty()) *to[i] = *from[i];
}

}  // namespace

int LoadDataFile(const std::string& fileName, bool runSorter, bool silent, ReadFailure onReadFailure) {
  if (!FindDataFile(fileName)) {
    ReportMissingFile(Database.DataFileName);
    Database.DataFileName.clear();
    return 0;
  }
  if (runSorter) RunSorter(fileName, silent);
  if (const int err = CountAndLoad(fileName, onReadFailure)) return err;
  TakeDefaultSeller();
  return 0;
}

std::string CompleteDataFileName(std::string_view parameter) {
  std::string name(parameter);
  if (name.find('.') == std::string::npos) name += ".dat";
  return UpperAscii(name);
}
