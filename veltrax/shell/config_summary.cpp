#include "veltrax/shell/config_summary.h"

#include "veltrax/kit/placeholder_menu.h"

void ConfigSummary() { PlaceholderMenu(2); }
