/*
 * Defines the shell's record, supplies the version text and today's date, and resets the
 * program-wide records by assigning fresh ones.
 */
#include "veltrax/kit/program_state.h"

#include "platform/clock.h"
#include "veltrax/kit/database_state.h"
#include "veltrax/kit/invoice_document.h"
#include "veltrax/kit/settings.h"
#include "veltrax/kit/transfer_order.h"

ShellRecord Shell;

std::string VersionText() { return std::string(VersionMajor) + "." + VersionMinor; }

CalendarDate ReadTodayDate() {
  DateTime now = ClockNow();
  // Day stands before Month: 3 May 2001, a Thursday, becomes {2001, 3, 5, 4}.
  return CalendarDate{now.Year, now.Day, now.Month, now.DayOfWeek};
}

void ResetProgramState() {
  Shell = ShellRecord{};
  Settings = SettingsRecord{};
  Database = DatabaseRecord{};
  InvoiceDocument = InvoiceDocumentRecord{};
  TransferOrder = TransferOrderRecord{};
}
