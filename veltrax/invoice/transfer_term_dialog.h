// The term of a payment by bank transfer, set with the arrows on the payment-terms row of
// the buyer form; the due date follows it.
#pragma once

// typedIntoField: reached by typing "p" into the field (the row then reads "przelewem
// bankowym, w ciągu ..."). Ends with the composed terms in the buyer's PaymentTerms.
void TransferTermDialog(bool typedIntoField);
