// The passes of a run on bytes, in this process: what the run would have put in place of
// the data file.
#pragma once
#include <string>
#include <vector>

struct CapturedRun {
  bool Rewritten = false;
  std::vector<std::string> RewriteInput;  // the lines the sorted rewrite read
  std::vector<std::string> Output;        // the sorted rewrite
};

// Runs the passes on the bytes as the data file, silent or not as Sortuj says (the
// check pass's reports are not shown); `dir` holds the working files. The screen goes
// to whatever display is installed.
CapturedRun RunPassesOnBytes(const std::string& bytes, const std::string& dir);
