// The data file manager of " Pliki ": the subdirectories and data files of the current
// directory, the drive and the disk, and the keys that change directory and drive, make
// and delete, and load a data file.
#pragma once

// Leaves under the submenu contract: Esc (MenuOpen false), Left or Right (the neighbour),
// after a load (MenuOpen false), when the screen saver ran, or to be opened afresh.
void FileManager();
