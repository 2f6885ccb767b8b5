// "WYCZYŚĆ DANE": the invoice emptied for the next one.
#pragma once

// The lines, the number and the buyer emptied, both dates back to the start-up date; the
// seller and the place too unless ClearWithoutSeller is set. The payment term stays.
void ClearInvoice();
