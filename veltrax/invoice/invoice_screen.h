// The invoice being edited, under " Faktura ".
#pragma once

void InvoiceScreen();
