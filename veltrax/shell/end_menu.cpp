#include "veltrax/shell/end_menu.h"

#include "veltrax/kit/placeholder_menu.h"

void EndMenu() { PlaceholderMenu(7); }
