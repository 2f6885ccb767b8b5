// F6 of the file manager: a new, empty data file under a name the user types.
#pragma once

// Asks for the name (".DAT" added when it has no ".", letters in capitals) and creates
// the file, never touching one that exists; a failure is shown in the error box.
void CreateEmptyDataFile();
