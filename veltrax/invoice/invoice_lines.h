// Changes to the goods lines of the invoice that keep them packed from line 1.
#pragma once

// The lines after `line` move up one place and the last one is emptied; a number past
// the last line in use takes the last line away.
void DeleteInvoiceLine(int line);
