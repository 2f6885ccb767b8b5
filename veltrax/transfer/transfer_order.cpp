/*
 * Holds the one transfer order record that PrintTransferOrder passes on for printing.
 */
#include "veltrax/transfer/transfer_order.h"

TransferOrderRecord TransferOrder;
