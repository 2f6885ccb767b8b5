// The selection: each record of the data file shown in turn and kept or deleted by one
// key; the kept ones go to "@#$.@#$".
#pragma once

// True when "@#$.@#$" holds the kept records and is to take the data file's place;
// false when the data file is to stay as it is (missing, or without records).
bool RunSelection();
