// The sum of a transfer order: how a typed line becomes the amount, how the form shows
// it and how the printout states it in złote and grosze.
#pragma once
#include <string>
#include <string_view>

// Sums from this on are refused: up to here a real holds every grosz exactly, so the
// form and the printout always state the same sum.
inline constexpr double TransferAmountLimit = 1e13;

// The typed line as the run-time read a real (a decimal point, never a comma), rounded
// to whole grosze. False, and the amount left as it was, for a line that is not a number,
// for a negative sum and for one that reaches the limit.
bool ReadTransferAmount(std::string_view typed, double& amount);

// As the form shows it: two decimals, no blanks before the first digit.
std::string ShownTransferAmount(double amount);

// "Kwota   zł 1234   gr 50": the sum the form shows, parted at its decimal point.
std::string TransferAmountText(double amount);
