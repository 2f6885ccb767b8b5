/*
 * Converts single values of an invoice to the form the schema takes and tells which ones it can't
 * take. The functions keep no state and depend only on their arguments. Those that can fail return
 * an empty optional or false and leave the message to the caller. The range checks are separate
 * from the formatting, so a date must be checked before it is written.
 */
#include "veltrax/ksef/ksef_rules.h"

#include <cstdio>

#include "platform/codepage.h"
#include "platform/numbers.h"
#include "veltrax/kit/calendar.h"

std::optional<std::string> KsefNip(std::string_view nip) {
  std::string digits;
  for (char c : nip) {
    if (c == '-' || c == ' ') continue;
    if (c < '0' || c > '9') return std::nullopt;
    digits += c;
  }
  if (digits.size() != 10) return std::nullopt;
  static const int Weights[9] = {6, 5, 7, 2, 3, 4, 5, 6, 7};
  // For 123-456-32-18 the weighted sum of the first nine digits is 118, and 118 modulo 11 is 8,
  // which matches the last digit.
  int sum = 0;
  for (int i = 0; i < 9; ++i) sum += Weights[i] * (digits[static_cast<std::size_t>(i)] - '0');
  if (sum % 11 != digits[9] - '0') return std::nullopt;  // a remainder of 10 never matches
  // The schema's pattern: no leading zero, and not both the second and third digit zero.
  if (digits[0] == '0' || (digits[1] == '0' && digits[2] == '0')) return std::nullopt;
  return digits;
}

std::optional<KsefRate> KsefRateOf(uint8_t rate) {
  // Tested before the switch, so each value from 100 to 255 shares the exempt field.
  if (rate >= 100) return KsefRate{"P_13_7", "", "zw"};
  switch (rate) {
    case 23: return KsefRate{"P_13_1", "P_14_1", "23"};
    case 22: return KsefRate{"P_13_1", "P_14_1", "22"};
    case 8: return KsefRate{"P_13_2", "P_14_2", "8"};
    case 7: return KsefRate{"P_13_2", "P_14_2", "7"};
    case 5: return KsefRate{"P_13_3", "P_14_3", "5"};
    case 0: return KsefRate{"P_13_6_1", "", "0 KR"};
    default: return std::nullopt;
  }
}

std::string KsefAmount(double value) { return FormatReal(value, 0, 2); }

namespace {

// The width is a minimum: 5 becomes "05" at width 2, while a longer number is kept whole.
std::string Digits(int value, int width) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%0*d", width, value);
  return buf;
}

// Packs a date into one number that sorts by time: 2050-01-01 becomes 20500101, so a range check
// is two comparisons.
long DateKey(int year, int month, int day) { return (long{year} * 100 + month) * 100 + day; }

}  // namespace

std::string KsefDate(const CalendarDate& date) {
  return Digits(date.Year, 4) + "-" + Digits(date.Month, 2) + "-" + Digits(date.Day, 2);
}

bool KsefInvoiceDateInRange(const CalendarDate& d) {
  const long k = DateKey(d.Year, d.Month, d.Day);
  return k >= DateKey(2006, 1, 1) && k <= DateKey(2050, 1, 1);
}

bool KsefPaymentDateInRange(const CalendarDate& d) {
  const long k = DateKey(d.Year, d.Month, d.Day);
  return k >= DateKey(2016, 7, 1) && k <= DateKey(2050, 1, 1);
}

std::optional<CalendarDate> KsefStatedDueDate(std::string_view terms, const CalendarDate& saleDate) {
  const std::string_view Lead = ", termin zapłaty "_mz;
  // Searches from the end, so the last mention counts if the phrase occurs twice.
  const std::size_t at = terms.rfind(Lead);
  if (at == std::string_view::npos) return std::nullopt;
  std::string_view rest = terms.substr(at + Lead.size());
  int parts[3];
  for (int i = 0; i < 3; ++i) {
    // The third part runs to the end of the text, so anything typed after the year makes it longer
    // than two digits and no date is returned.
    const std::size_t end = i < 2 ? rest.find('.') : rest.size();
    const std::string_view digits = rest.substr(0, end);
    // The year always has its two digits; fewer means a text cut or typed otherwise.
    if (end == std::string_view::npos || digits.empty() || digits.size() > 2 || (i == 2 && digits.size() != 2))
      return std::nullopt;
    parts[i] = 0;
    for (char c : digits) {
      if (c < '0' || c > '9') return std::nullopt;
      parts[i] = parts[i] * 10 + (c - '0');
    }
    rest.remove_prefix(i < 2 ? end + 1 : end);
  }
  // The sale's own century is tried first, then moved by 100 when that lies more than 50 years
  // away. A sale in 1999 with "03" gives 1903, then 2003; a sale in 2003 with "99" gives 2099,
  // then 1999.
  const int century = saleDate.Year / 100 * 100;
  int year = century + parts[2];
  if (year - saleDate.Year > 50) year -= 100;
  else if (saleDate.Year - year > 50) year += 100;
  CalendarDate due{static_cast<uint16_t>(year), static_cast<uint16_t>(parts[0]), static_cast<uint16_t>(parts[1]), 0};
  // The month is tested before DaysInMonth is asked about it.
  if (due.Month < 1 || due.Month > 12 || due.Day < 1 || due.Day > DaysInMonth(due.Year, due.Month)) return std::nullopt;
  return due;
}

// The closing Z is fixed text, not a conversion, so the caller must pass a time that is already
// UTC.
std::string KsefDateTime(const DateTime& t) {
  return Digits(t.Year, 4) + "-" + Digits(t.Month, 2) + "-" + Digits(t.Day, 2) + "T" + Digits(t.Hour, 2) +
         ":" + Digits(t.Minute, 2) + ":" + Digits(t.Second, 2) + "Z";
}

bool KsefCreationTimeInRange(const DateTime& t) {
  // Only the day is compared, so every time on the last day still passes.
  const long k = DateKey(t.Year, t.Month, t.Day);
  return k >= DateKey(2025, 9, 1) && k <= DateKey(2050, 1, 1);
}

// Blanks are collapsed first, on the Mazovia bytes, and escaping follows: " A \t& B " becomes "A
// &amp; B". Text made only of blanks comes out empty, which callers use as their test for a
// missing value.
std::string KsefText(std::string_view mazovia) {
  std::string collapsed;
  for (char c : mazovia) {
    if (c == ' ' || c == '\t') {
      if (!collapsed.empty() && collapsed.back() != ' ') collapsed += ' ';
    } else {
      collapsed += c;
    }
  }
  while (!collapsed.empty() && collapsed.back() == ' ') collapsed.pop_back();
  std::string out;
  // Unsigned, so the codes above 127, where the Polish letters are, don't turn negative.
  for (unsigned char c : collapsed) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\'': out += "&apos;"; break;
      case 0: break;  // no XML text can hold it
      default: AppendGlyphUtf8(out, c); break;
    }
  }
  return out;
}

std::string KsefFileStem(const CalendarDate& issueDate, std::string_view number) {
  std::string stem = "FA_" + KsefDate(issueDate) + "_";
  for (char c : number) {
    const bool keep = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                      c == '.';
    // Slashes are replaced as well, so "12/2027" ends the stem as "12_2027" and can't name a
    // subdirectory.
    stem += keep ? c : '_';
  }
  return stem;
}
