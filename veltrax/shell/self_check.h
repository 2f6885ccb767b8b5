// The guard against a changed executable: a fingerprint of what the system loads of it
// (which stripping leaves as it is) is stamped into it after linking, and compared with
// the file at every start.
#pragma once

// Tells the user about a mismatch and lets them stop the program there.
void CheckOwnExecutable();
