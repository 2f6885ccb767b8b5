// The bank transfer order being edited, under " Przelew ".
#pragma once

void TransferForm();
