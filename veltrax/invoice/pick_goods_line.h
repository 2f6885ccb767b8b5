// A goods line from the goods records of the data file: the list ten at a time, then the
// unit price and the quantity of the new line.
#pragma once

// Called while the invoice has room for a line and the data file holds goods records.
void PickGoodsLine();
