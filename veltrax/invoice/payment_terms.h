// The buyer's payment terms: cash, or a bank transfer within a number of days of the
// sale with its due date.
#pragma once
#include <string>
#include <string_view>

#include "veltrax/kit/records.h"

inline constexpr int MinTermDays = 1, MaxTermDays = 255;

// "gotówką", what a typed "g" or "G" stands for.
std::string_view CashTerms();
// The sale date's day plus `days`, carried over the month ends, into due's day, month and
// year (its day of the week is shown nowhere and stays as it was).
void ComputeDueDate(const CalendarDate& saleDate, int days, CalendarDate& due);
// " dnia" for one day, " dni" for more.
std::string_view DaysNoun(int days);
// "przelewem bankowym w ciągu 14 dni, termin zapłaty 3.4.01", cut to a field's 100
// characters.
std::string TransferTermsText(int days, const CalendarDate& due);
