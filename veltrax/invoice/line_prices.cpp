/*
 * Works out the unit price that was not typed, treating exempt lines apart because their rate is a
 * marker and not a percentage.
 */
#include "veltrax/invoice/line_prices.h"

#include <cmath>

void ComputeLinePrices(InvoiceLine& line, bool grossTyped, bool roundNet) {
  if (line.VatRate >= 100) {
    if (grossTyped) line.NetUnitPrice = line.GrossUnitPrice;
    else line.GrossUnitPrice = line.NetUnitPrice;
    return;
  }
  const double factor = 1 + line.VatRate * 0.01;
  if (!grossTyped) {
    line.GrossUnitPrice = line.NetUnitPrice * factor;
    return;
  }
  line.NetUnitPrice = line.GrossUnitPrice / factor;
  if (!roundNet) return;
  // std::round takes halves away from zero, as the run-time's Round did.
  line.NetUnitPrice = std::round(line.NetUnitPrice * 100) * 0.01;
  // Gross 10.00 at 23% gives net 8.1301, rounded to 8.13, and gross becomes 9.9999: the typed
  // price is replaced.
  line.GrossUnitPrice = line.NetUnitPrice * factor;
}
