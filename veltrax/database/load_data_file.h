// Making VELTRAX's picture of the data file current: the optional sorter run, the four
// counts, the limits, the seller and creditor tables and the invoice's default seller.
#pragma once
#include <string>
#include <string_view>

// A missing file is reported and DataFileName emptied; a file with more than 15 sellers or
// 90 creditors is reported and ends the program (nothing saved).
void LoadDataFile(const std::string& fileName, bool runSorter, bool silent);

// A data file named on the command line: ".dat" appended when it has no ".", then the
// whole name in capitals (dane gives DANE.DAT, a.txt gives A.TXT).
std::string CompleteDataFileName(std::string_view parameter);
