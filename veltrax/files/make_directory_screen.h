// F7 of the file manager: a new directory under a name the user types.
#pragma once

// Asks for the name and makes the directory (the name cut before its first "." and its
// first blank); a failure is shown in the error box. False when nothing was typed: the
// manager is then left and opened afresh.
bool MakeDirectoryScreen();
