// libFuzzer: random data files through the check, repair and sort passes. Any crash,
// hang or unsound rewrite is a finding.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/headless.h"
#include "sortuj/sortuj_state.h"
#include "sortuj/tests/pipeline_capture.h"
#include "sortuj/tests/record_properties.h"

namespace {

// The directory is made once per process, on the first call, and every input then overwrites the
// same files in it. When mkdtemp fails, /tmp itself is used.
std::string WorkDir() {
  static std::string dir = [] {
    char tmpl[] = "/tmp/sortuj-fuzz-XXXXXX";
    const char* made = mkdtemp(tmpl);
    return std::string(made ? made : "/tmp");
  }();
  return dir;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static HeadlessBackend* screen = new HeadlessBackend;  // keeps the screen off stdout
  // The display lives as long as the process, so text kept from earlier inputs would pile up.
  screen->LineOutput.clear();
  // The input's own length picks the mode, so a saved input replays the same way.
  Sortuj.SilentMode = size % 2 == 0;
  Sortuj.DataFileName = "DANE.DAT";
  std::string dir = WorkDir();
  CapturedRun run = RunPassesOnBytes(std::string(reinterpret_cast<const char*>(data), size), dir);
  std::vector<std::string> input = FileLines(dir + "/input");
  std::string problem;
  if (!run.Rewritten) {
    if (!WellFormedRecords(input).empty()) problem = "the run ended on a file with records";
  } else {
    problem = SortedFileProblem(input, run.Output, &run.RewriteInput);
    if (problem.empty()) problem = LostRecordProblem(input, run.RewriteInput);
  }
  if (!problem.empty()) {
    std::fprintf(stderr, "unsound rewrite: %s\n", problem.c_str());
    // abort raises a signal that libFuzzer records as a crash, and it keeps the input.
    std::abort();
  }
  return 0;
}
