// WYDRUK2PDF: a saved printout (the file WYDRUK: the bytes the printer would have got)
// turned into a PDF that any office printer prints as the dot-matrix printer would have.
#pragma once
#include <string>
#include <vector>

// The name the PDF gets when the command line names none: the printout's name with
// ".pdf" in place of its extension, or added when it has none ("WYDRUK" -> "WYDRUK.pdf").
std::string DefaultPdfName(const std::string& printoutName);

// Runs the command for its arguments; what it has to say goes to `out` (the usage text)
// and `err` (failures), both UTF-8. Gives the exit code: 0 when the PDF was written,
// 1 when the printout or the PDF failed, 2 for a wrong command line.
int RunWydruk2Pdf(const std::vector<std::string>& args, std::string& out, std::string& err);
