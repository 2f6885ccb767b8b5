// The structured invoice beside the printout: with VELTRAX_KSEF naming a directory, every
// VAT invoice that reached the printer is also written there as an FA(3) document for the
// user's KSeF client. Without the setting nothing happens.
#pragma once

// Called after a VAT invoice has printed to LPT1. An invoice that can't be expressed
// validly, or a file that can't be written, gets a box saying why and a key wait.
void ExportKsefInvoice();
