// The guard against a changed executable: its size is stamped into it after linking and
// compared with the file's size at every start.
#pragma once

// Tells the user about a mismatch and lets them stop the program there.
void CheckOwnSize();
