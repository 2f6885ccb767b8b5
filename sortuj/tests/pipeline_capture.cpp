/*
 * Runs the passes on bytes by way of files. The bytes go to dir/input, and each content the passes
 * finish is read back from dir/sorted. The last content is the sorted rewrite, and the lines as
 * the passes leave them are its input.
 */
#include "sortuj/tests/pipeline_capture.h"

#include <fstream>

#include "platform/textfile.h"
#include "sortuj/sortuj_run.h"
#include "sortuj/tests/record_properties.h"

namespace {

struct CaptureOutput : RunOutput {
  std::string Dir;
  TextWriter Writer;
  std::vector<std::vector<std::string>> Written;  // each content written
  TextWriter& BeginContent() override {
    CreateTextWriter(Writer, Dir + "/sorted");
    return Writer;
  }
  void FinishContent() override {
    // Closed before it is read back, so that no text is still in the writer.
    CloseTextWriter(Writer);
    Written.push_back(FileLines(Dir + "/sorted"));
  }
};

void NoReport(RecordReport, int64_t) {}

}  // namespace

CapturedRun RunPassesOnBytes(const std::string& bytes, const std::string& dir) {
  {
    std::ofstream in(dir + "/input", std::ios::binary | std::ios::trunc);
    in << bytes;
  }
  DataLines lines;
  LoadDataLines(dir + "/input", lines);
  CapturedRun run;
  CaptureOutput output;
  output.Dir = dir;
  run.Rewritten = RunPasses(lines, &NoReport, output);
  run.RewriteInput = LinesOf(lines);
  if (run.Rewritten) run.Output = output.Written.back();
  return run;
}
