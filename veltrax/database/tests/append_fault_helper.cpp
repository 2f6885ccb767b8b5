// A VELTRAX that loads DIR/DANE.DAT and appends one buyer, for the tests that make its
// writes fail or kill it (VELTRAX_FAULT is read once per process). Exit code: 0 when the
// append returned, else the code the program ended with.
#include <unistd.h>

#include "platform/headless.h"
#include "veltrax/database/append_record.h"
#include "veltrax/kit/database_state.h"
#include "veltrax/database/load_data_file.h"
#include "veltrax/kit/invoice_document.h"
#include "veltrax/kit/settings.h"

int main(int argc, char** argv) {
  if (argc != 2 || chdir(argv[1]) != 0) return 64;
  HeadlessBackend backend;
  backend.Keys("\r");
  Settings.Options[SortOnFirstLoadOnly] = true;
  Database.DataFileName = "DANE.DAT";
  try {
    LoadDataFile(Database.DataFileName, false, true);
    InvoiceDocument.Buyer = {"Nowy", "ul. Polna 1", "-", "123"};
    AppendBuyer(Database.DataFileName);
  } catch (const ProgramEnded& e) {
    return e.Code;
  } catch (const ScriptExhausted&) {
    return 65;
  }
  return 0;
}
