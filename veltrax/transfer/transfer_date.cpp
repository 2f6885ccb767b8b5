/*
 * Hands the order's own date to the kit's editor, which changes it in place.
 */
#include "veltrax/transfer/transfer_date.h"

#include "platform/codepage.h"
#include "veltrax/kit/date_editor.h"
#include "veltrax/kit/transfer_order.h"

void EditTransferDate() { EditDate(TransferOrder.TransferDate, {7, 10, 52, 12, " Data przelewu:  "_mz}); }
