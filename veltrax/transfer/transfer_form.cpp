#include "veltrax/transfer/transfer_form.h"

#include "veltrax/kit/placeholder_menu.h"

void TransferForm() { PlaceholderMenu(6); }
