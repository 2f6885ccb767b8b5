/*
 * Hands the arguments after the program's name to RunWydruk2Pdf, prints the texts it collected and
 * exits with its code.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "wydruk2pdf/wydruk2pdf_run.h"

int main(int argc, char** argv) {
  std::string out, err;
  const int code = RunWydruk2Pdf(std::vector<std::string>(argv + 1, argv + argc), out, err);
  std::fputs(out.c_str(), stdout);
  std::fputs(err.c_str(), stderr);
  return code;
}
