#include "veltrax/transfer/transfer_amount.h"

#include <cmath>

#include "platform/codepage.h"
#include "platform/numbers.h"

bool ReadTransferAmount(std::string_view typed, double& amount) {
  double value = 0;
  if (ConvertReal(typed, value) != 0 || value < 0) return false;
  value = RoundHalfAway(value, 2);
  if (value >= TransferAmountLimit) return false;
  amount = value;
  return true;
}

std::string ShownTransferAmount(double amount) {
  std::string shown = FormatReal(amount, 7, 2);
  shown.erase(0, shown.find_first_not_of(' '));
  return shown;
}

ZloteGrosze SplitTransferAmount(double amount) {
  const long long grosze = std::llround(amount * 100);
  return {grosze / 100, static_cast<int>(grosze % 100)};
}

std::string TransferAmountText(double amount) {
  const ZloteGrosze parts = SplitTransferAmount(amount);
  const char fraction[2] = {static_cast<char>('0' + parts.Grosze / 10),
                            static_cast<char>('0' + parts.Grosze % 10)};
  return std::string("Kwota   zł "_mz) + std::to_string(parts.Zlote) + "   gr " +
         std::string(fraction, 2);
}
