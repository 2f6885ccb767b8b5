// Making VELTRAX's picture of the data file current: the optional sorter run, the four
// counts, the limits, the seller and creditor tables and the invoice's default seller.
#pragma once
#include <string>
#include <string_view>

// What a reading of the file that fails does: end the program with the run-time error
// report, as everywhere else, or come back to a caller that reports it itself (the file
// manager's "Błąd odczytu !").
enum class ReadFailure { EndProgram, Return };

// A missing file is reported and DataFileName emptied; a file with more than 15 sellers or
// 90 creditors is reported and ends the program (nothing saved). Returns 0, or with
// ReadFailure::Return the DOS error of a reading that failed: the counts, the tables and
// the invoice's seller are then as they were.
int LoadDataFile(const std::string& fileName, bool runSorter, bool silent,
                 ReadFailure onReadFailure = ReadFailure::EndProgram);

// A data file named on the command line: ".dat" appended when it has no ".", then the
// whole name in capitals (dane gives DANE.DAT, a.txt gives A.TXT).
std::string CompleteDataFileName(std::string_view parameter);
