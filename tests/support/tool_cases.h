// A tool run as a process on a tree of files, as one case of a table: the files before,
// the command line (and keys), and the exit code and every file after.
#pragma once
#include <ostream>
#include <string>
#include <vector>

#include "tests/support/file_tree.h"

struct ToolTreeCase {
  const char* Name;
  FileTree Before;
  std::vector<std::string> Args;
  int ExitCode;
  FileTree After;
  std::string Keys = {};  // on its standard input
  std::string From = {};  // the directory it runs in, below the top; the top itself if empty
  std::vector<std::string> Env = {};  // "NAME=value"
};


// Runs the case and expects its exit code (-1: killed) and its files. A test running as root runs the
// tool as an ordinary user who owns the tree (the one a read-only file stops). An exit
// code of 2 or more is a run-time error, and its report is expected on standard error;
// otherwise nothing is. A case with files on another file system ("X:/...", drive X: to
// the tool) is skipped where the machine has no other one to offer.
void ExpectToolLeavesTree(const std::string& tool, const ToolTreeCase& c);

// Runs the tool on DANE.DAT (these bytes, larger than the limit) under a file-size limit:
// its write past the limit fails and ends in the run-time error report of a disk write
// error, with the data file as it was and no temporary file left; the tool is not killed.
void ExpectWritePastFileSizeLimitReported(const std::string& tool, const std::string& data,
                                          const std::vector<std::string>& args);
