// The small rules by which an invoice of this program becomes a structured invoice of
// the FA(3) schema: identifiers, rates, amounts, dates and the file's name.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/clock.h"
#include "veltrax/kit/records.h"

// A NIP as the schema takes it: ten digits, dashes and blanks dropped, the check digit
// right (weights 6 5 7 2 3 4 5 6 7, the sum modulo 11) and the form of the schema's
// pattern. Nothing when the text is no valid NIP.
std::optional<std::string> KsefNip(std::string_view nip);

// Where the schema puts the sums of one VAT rate: the net sum field, the tax field (empty
// for rates without tax) and the rate as a line shows it.
struct KsefRate {
  const char* NetField;
  const char* VatField;
  const char* LineRate;
};
// Nothing for a rate the schema has no field for. 100 and above is exempt.
std::optional<KsefRate> KsefRateOf(uint8_t rate);

// An amount rounded to grosze, halves away from zero: "12.30", "-0.05", "0.00".
std::string KsefAmount(double value);
// A date as xsd:date, "2027-01-05".
std::string KsefDate(const CalendarDate& date);
// Whether a date lies in the schema's range for dates of the invoice (2006-01-01 to
// 2050-01-01) or for payment dates (2016-07-01 to 2050-01-01).
bool KsefInvoiceDateInRange(const CalendarDate& date);
bool KsefPaymentDateInRange(const CalendarDate& date);
// The due date that transfer terms state at their end ("..., termin zapłaty 3.4.27"), its
// two-digit year taken in the century nearest the sale. Nothing when the terms state no
// real date: typed by hand, or cut.
std::optional<CalendarDate> KsefStatedDueDate(std::string_view terms, const CalendarDate& saleDate);
// The creation time as xsd:dateTime in UTC, and whether the schema takes it
// (2025-09-01T00:00:00Z to 2050-01-01T23:59:59Z).
std::string KsefDateTime(const DateTime& utc);
bool KsefCreationTimeInRange(const DateTime& utc);

// Mazovia text as the schema's text: UTF-8, XML-escaped, blanks at the ends dropped and
// inner runs of blanks made one (the schema's tokens collapse them anyway).
std::string KsefText(std::string_view mazovia);

// The file name's stem: "FA_", the issue date, "_", the number with every character
// other than an ASCII letter, digit, "-" or "." replaced by "_".
std::string KsefFileStem(const CalendarDate& issueDate, std::string_view number);
