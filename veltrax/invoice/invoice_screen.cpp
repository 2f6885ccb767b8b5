#include "veltrax/invoice/invoice_screen.h"

#include "veltrax/kit/placeholder_menu.h"

void InvoiceScreen() { PlaceholderMenu(5); }
