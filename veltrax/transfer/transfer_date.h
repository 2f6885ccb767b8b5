// The transfer order's date, changed with the arrow keys.
#pragma once

void EditTransferDate();
