#include "veltrax/files/file_manager.h"

#include "veltrax/kit/placeholder_menu.h"

void FileManager() { PlaceholderMenu(1); }
