// The buyer of the invoice: typed, taken from the buyers of the data file by list or by
// NIP, or stored there as a new buyer; and the payment terms.
#pragma once

void BuyerForm();
