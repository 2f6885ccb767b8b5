// What every sorted rewrite must be, whatever its input: a clean sequence of records,
// grouped and ordered, holding every well-formed record of the input.
#pragma once
#include <string>
#include <vector>

#include "sortuj/data_lines.h"

std::vector<std::string> LinesOf(const DataLines& lines);
// The file's lines as the tool reads them (cut at 255 characters, 0x1A ends the file).
std::vector<std::string> FileLines(const std::string& hostPath);

// A code line and its field lines, the fields cut to 100 characters.
using Record = std::vector<std::string>;
// The records whose code line is followed by all of its field lines, none of them a
// code line.
std::vector<Record> WellFormedRecords(const std::vector<std::string>& lines);

// Empty when every well-formed record of the input is still one in the file (a file
// that takes the data file's place at any moment of a run), else the record missing.
std::string LostRecordProblem(const std::vector<std::string>& input, const std::vector<std::string>& file);

// Empty when the output is sound for this input, else what is wrong with it. With the
// lines the sorted rewrite read (after the repairs), each written record must also be
// one that begins at a code line there: nothing is made up.
std::string SortedFileProblem(const std::vector<std::string>& input, const std::vector<std::string>& output,
                              const std::vector<std::string>* rewriteInput = nullptr);
