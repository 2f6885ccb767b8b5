// One copy of the transfer order as the printer gets it: the bank's form drawn with
// box-drawing characters, the date, the title and the signature line.
#pragma once
#include <string>

#include "veltrax/kit/printer_kit.h"
#include "veltrax/kit/transfer_order.h"

// The empty line and "POLECENIE PRZELEWU [L]"; the printer's readiness is asked after it.
std::string TransferCopyTitle(const PrinterControls& controls, char letter);
// The rest of the copy, from the condensed print on: 26 lines.
std::string TransferCopyBody(const PrinterControls& controls, const TransferOrderRecord& order);
