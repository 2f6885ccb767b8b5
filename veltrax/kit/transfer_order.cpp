/*
 * Holds the storage for the program's single bank transfer order.
 */
#include "veltrax/kit/transfer_order.h"

TransferOrderRecord TransferOrder;
