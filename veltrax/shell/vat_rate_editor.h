// The editor of the three VAT rates, opened from the options screen.
#pragma once

void VatRateEditor();
