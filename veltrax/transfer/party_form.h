// The two parties of the transfer order, each on its own sub-form: the debtor (who pays,
// one of the user's own firms) and the creditor (who is paid).
#pragma once

// Typed, or taken from the sellers of the data file.
void EditDebtor();
// Typed, taken from the creditors of the data file, or stored among them.
void EditCreditor();
