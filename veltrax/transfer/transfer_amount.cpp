/*
 * Turns a typed line into an amount and an amount into its two texts. Rounding happens once, on
 * entry, and the printout's text is cut out of the form's, so neither is rounded by itself.
 */
#include "veltrax/transfer/transfer_amount.h"

#include "platform/codepage.h"
#include "platform/numbers.h"

bool ReadTransferAmount(std::string_view typed, double& amount) {
  double value = 0;
  if (ConvertReal(typed, value) != 0 || value < 0) return false;
  value = RoundHalfAway(value, 2);
  // Tested after rounding, so a sum that only rounds up to the limit is refused too.
  if (value >= TransferAmountLimit) return false;
  amount = value;
  return true;
}

std::string ShownTransferAmount(double amount) {
  std::string shown = FormatReal(amount, 7, 2);
  shown.erase(0, shown.find_first_not_of(' '));
  return shown;
}

std::string TransferAmountText(double amount) {
  const std::string shown = ShownTransferAmount(amount);
  const std::size_t point = shown.find('.');
  return std::string("Kwota   zł "_mz) + shown.substr(0, point) + "   gr " + shown.substr(point + 1);
}
