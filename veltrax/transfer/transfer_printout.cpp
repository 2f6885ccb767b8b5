#include "veltrax/transfer/transfer_printout.h"

#include <string>

#include "platform/codepage.h"
#include "veltrax/kit/printer_kit.h"
#include "veltrax/kit/settings.h"
#include "veltrax/kit/transfer_order.h"
#include "veltrax/transfer/transfer_copy.h"

bool PrintTransferOrder(std::string_view target) {
  const PrinterControls controls = SelectPrinterControls(Settings.PrinterName);
  PrintTarget printer;
  OpenPrintTarget(printer, target);
  const std::string cutLine = controls.LeftMargin + std::string(83, '-');
  // The four copies differ in their letter only.
  const std::string body = TransferCopyBody(controls, TransferOrder);
  const char letters[4] = {'A', 'B', 'C', 'D'};
  for (int copy = 0; copy < 4; ++copy) {
    if (copy % 2 == 1) {
      PrintLine(printer, cutLine);
    } else if (copy == 2) {
      PrintText(printer, controls.FormFeed);
      PrintLine(printer);
    }
    PrintText(printer, TransferCopyTitle(controls, letters[copy]));
    // Asked on every copy, so that a printer that gives out on the first page is not
    // fed the second.
    if (!CheckPrinterReady(printer)) return false;
    PrintText(printer, body);
  }
  PrintText(printer, controls.FormFeed);
  PrintLine(printer);
  PrintText(printer, controls.CondensedOn);
  if (!ClosePrintTarget(printer)) return false;
  if (target != "WYDRUK") ShowPrintedMessage("  Przelew bankowy został przesłany do drukarki. "_mz, 60);
  return true;
}
