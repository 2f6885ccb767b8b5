// The transfer order on paper: four copies, A to D, two to a page.
#pragma once
#include <string_view>

// target is "LPT1" or "WYDRUK". True when all four copies reached the target; after a
// print error (the box has said so) false.
bool PrintTransferOrder(std::string_view target);
