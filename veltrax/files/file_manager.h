// The data file manager of " Pliki ".
#pragma once

void FileManager();
