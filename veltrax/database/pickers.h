// The lists through which a party of the data file is taken into the document being
// edited. None of them redraws its caller; the caller redraws its form afterwards.
#pragma once

// The sellers of the table into the invoice's Seller.
void PickSeller();
// The sellers of the table into the transfer order's Debtor.
void PickDebtor();
// The creditors of the table into the transfer order's Creditor.
void PickCreditor();
// The buyers of the file, 15 to a page, into the invoice's Buyer.
void BrowseBuyers();
// The first buyer of the file with the invoice's NIP into the invoice's Buyer; a box
// says when there is none or there are several (it is left on the screen).
void FindBuyerByNip();
