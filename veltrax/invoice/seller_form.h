// The seller of the invoice: typed, taken from the sellers in memory, or stored in the
// data file as a new seller.
#pragma once

void SellerForm();
