/*
 * Works out when a bank transfer falls due and words the payment terms for the buyer's record.
 * ComputeDueDate supplies the date that TransferTermsText then writes out.
 */
#include "veltrax/invoice/payment_terms.h"

#include "platform/codepage.h"
#include "platform/textfile.h"
#include "veltrax/kit/calendar.h"

std::string_view CashTerms() { return "gotówką"_mz; }

void ComputeDueDate(const CalendarDate& saleDate, int days, CalendarDate& due) {
  int day = saleDate.Day + days, month = saleDate.Month, year = saleDate.Year;
  // Twelve month ends are more than any term of up to 255 days can pass.
  for (int pass = 0; pass < 12; ++pass) {
    // For 20 March and 14 days, 34 less the 31 days of March leaves 3 April; the remaining passes
    // change nothing.
    const int length = DaysInMonth(year, month);
    if (day > length) {
      day -= length;
      ++month;
    }
    // The year turns in the same pass, so the next DaysInMonth call asks for January and not for
    // month 13.
    if (month > 12) {
      month = 1;
      ++year;
    }
  }
  due.Day = static_cast<uint16_t>(day);
  due.Month = static_cast<uint16_t>(month);
  due.Year = static_cast<uint16_t>(year);
}

std::string_view DaysNoun(int days) { return days < 2 ? " dnia" : " dni"; }

std::string TransferTermsText(int days, const CalendarDate& due) {
  std::string text("przelewem bankowym w ciągu "_mz);
  text += std::to_string(days);
  text += DaysNoun(days);
  text += ", termin zapłaty "_mz;
  // The year is written with two digits, so 2001 needs the added zero to read "01".
  const int yy = due.Year % 100;
  text += std::to_string(due.Day) + "." + std::to_string(due.Month) + "." + (yy < 10 ? "0" : "") +
          std::to_string(yy);
  if (text.size() > MaxFieldLength) text.resize(MaxFieldLength);
  return text;
}
