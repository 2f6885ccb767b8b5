// The buyer lookup by the NIP typed on the invoice.
#include <string>

#include "platform/codepage.h"
#include "platform/keyboard.h"
#include "platform/textfile.h"
#include "veltrax/database/data_file_format.h"
#include "veltrax/kit/database_state.h"
#include "veltrax/database/nip.h"
#include "veltrax/database/pickers.h"
#include "veltrax/kit/invoice_document.h"
#include "veltrax/kit/screen_kit.h"

void FindBuyerByNip() {
  // Normalized before the loop, because a match overwrites the invoice's buyer, this field
  // included.
  const std::string key = NormalizeNip(InvoiceDocument.Buyer.Nip);
  TextReader r;
  OpenDataFile(r, Database.DataFileName);
  // Row 1 of the list's page serves as the read buffer, so its earlier content is lost.
  BuyerRecord& read = Database.BuyerPage[1];
  auto fields = FieldsOf(read);
  std::string line;
  long matches = 0;
  for (int k = 1; k <= Database.BuyerCount; ++k) {
    ReadNextRecord(r, BuyerCode, fields.data(), PartyFieldCount, line);
    if (NormalizeNip(read.Nip) != key) continue;
    // Only the first match is copied, but counting goes on: with three matches the invoice gets
    // the first and the message says 3.
    if (++matches == 1) InvoiceDocument.Buyer = read;
  }
  if (matches == 0) {
    DrawMessageBox(15, 17, 71, 19, BoxKind::Error,
                   "  W bazie nie ma zapisów zawierających ten numer NIP!"_mz);
  } else if (matches > 1) {
    std::string text;
    text += "  W bazie jest kilka zapisów ("_mz;
    text += std::to_string(matches);
    text += ") zawierających ten numer NIP!"_mz;
    DrawMessageBox(10, 17, 75, 19, BoxKind::Error, text);
  }
  // A single match shows no box, so there is no key to wait for.
  if (matches != 1) {
    WaitAndDropKey();
  }
  CloseDataFile(r, Database.DataFileName);
}
