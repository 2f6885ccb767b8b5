#include "veltrax/shell/options_screen.h"

#include "veltrax/kit/placeholder_menu.h"

void OptionsScreen() { PlaceholderMenu(4); }
