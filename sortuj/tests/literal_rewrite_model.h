// The sorted rewrite exactly as its procedures are written down (the seller table with
// its skip rule, the buyers and goods chosen by repeated scans of the file), over the
// lines of the file after the repair passes. Slow and literal: the yardstick for the
// tool on files where that procedure is sound.
#pragma once
#include <string>
#include <vector>

struct LiteralRewrite {
  bool GroupWritten = false;  // false: the run ends, or no group had records
  std::vector<std::string> Lines;
  std::string Screen;        // the count and progress lines (not silent), Mazovia bytes
  std::string SilentScreen;  // what is left of them in silent mode
};

LiteralRewrite LiteralSortedRewrite(const std::vector<std::string>& lines);
