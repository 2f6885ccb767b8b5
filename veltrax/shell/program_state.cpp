/*
 * Holds the shell's shared record, takes today's date from the platform clock and resets the five
 * global records to their initial values.
 */
#include "veltrax/shell/program_state.h"

#include "platform/clock.h"
#include "veltrax/database/database_state.h"
#include "veltrax/invoice/invoice_document.h"
#include "veltrax/shell/settings.h"
#include "veltrax/transfer/transfer_order.h"

ShellRecord Shell;

CalendarDate ReadTodayDate() {
  DateTime now = ClockNow();
  // The initialiser goes by position, with the day before the month.
  return CalendarDate{now.Year, now.Day, now.Month, now.DayOfWeek};
}

void ResetProgramState() {
  Shell = ShellRecord{};
  Settings = SettingsRecord{};
  Database = DatabaseRecord{};
  InvoiceDocument = InvoiceDocumentRecord{};
  TransferOrder = TransferOrderRecord{};
}
