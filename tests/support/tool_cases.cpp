/*
 * Runs a built tool on prepared files and compares its exit code, error report and files with what
 * the test expects. ExpectToolLeavesTree builds a tree, starts the tool through RunTool and reads
 * the tree back. The file-size test goes through a shell command instead, because the shell's
 * ulimit sets the limit that the tool inherits.
 */
#include "tests/support/tool_cases.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>

#include "tests/support/scratch_files.h"
#include "tests/support/tmux_session.h"
#include "tests/support/tool_process.h"

namespace {

constexpr int Nobody = 65534;

bool UsesOtherFileSystem(const FileTree& tree) {
  return std::any_of(tree.begin(), tree.end(), [](const TreeEntry& e) { return e.Path.rfind("X:/", 0) == 0; });
}

}  // namespace


void ExpectToolLeavesTree(const std::string& tool, const ToolTreeCase& c) {
  TreeRoots roots = MakeTreeRoots(tool + "-tree");
  const bool elsewhere = UsesOtherFileSystem(c.Before);
  if (elsewhere && roots.OtherFileSystem.empty()) GTEST_SKIP() << "no second file system here";
  const int asUid = geteuid() == 0 ? Nobody : -1;
  MakeTree(roots, c.Before, asUid);
  std::vector<std::string> env = c.Env;
  if (elsewhere) env.push_back("VELTRAX_DRIVE_X=" + roots.OtherFileSystem);
  const std::string dir = c.From.empty() ? roots.Top : roots.Top + "/" + c.From;
  ToolRun run = RunTool(tool, dir, c.Args, c.Keys, env, asUid);
  // A tool killed at the time limit stops the check here, since its half-done files would only add
  // misleading failures.
  ASSERT_FALSE(run.TimedOut);
  EXPECT_EQ(run.ExitCode, c.ExitCode) << run.Err;
  if (c.ExitCode >= 2) {
    EXPECT_NE(run.Err.find("Runtime error " + std::to_string(c.ExitCode)), std::string::npos) << run.Err;
  } else {
    EXPECT_EQ(run.Err, "");
  }
  FileTree after = c.After;
  // The trees are compared entry by entry, so sorting lets a case list its files in whatever order
  // reads best.
  std::sort(after.begin(), after.end(), [](const TreeEntry& a, const TreeEntry& b) { return a.Path < b.Path; });
  EXPECT_EQ(ReadTree(roots), after);
}

void ExpectWritePastFileSizeLimitReported(const std::string& tool, const std::string& data,
                                          const std::vector<std::string>& args) {
  const std::string dir = ScratchDir(tool + "-fsize");
  // The test writes this itself, outside the limit, which binds only the shell below and the tool
  // that replaces it. At 16 * 512 the limit is 8192 bytes, so data must be longer than that.
  WriteFileBytes(dir + "/DANE.DAT", data);
  // 16 blocks of 512 bytes: far less than the file.
  std::string command = "cd '" + dir + "' && ulimit -f 16 && exec '" + BinDir() + "/" + tool + "'";
  for (const std::string& a : args) command += " '" + a + "'";
  int exitCode = 0;
  const std::string shown = RunCapture(command + " </dev/null 2>&1", &exitCode);
  EXPECT_EQ(exitCode, 101) << shown;
  EXPECT_NE(shown.find("Runtime error 101"), std::string::npos) << shown;
  EXPECT_EQ(ReadFileBytes(dir + "/DANE.DAT"), data);
  EXPECT_FALSE(FileExists(dir + "/@#$.@#$"));
}
