#include "sortuj/tests/pipeline_capture.h"

#include <fstream>

#include "platform/textfile.h"
#include "sortuj/sortuj_run.h"
#include "sortuj/tests/record_properties.h"

namespace {

struct CaptureOutput : RunOutput {
  std::string Dir;
  CapturedRun* Run = nullptr;
  void Replace(const DataLines& content) override { Run->Replacements.push_back(LinesOf(content)); }
  void BeginSorted(TextWriter& w) override { CreateTextWriter(w, Dir + "/sorted"); }
  void FinishSorted(TextWriter& w) override {
    CloseTextWriter(w);
    Run->Output = FileLines(Dir + "/sorted");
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
  output.Run = &run;
  run.Rewritten = RunPasses(lines, &NoReport, output);
  run.RewriteInput = LinesOf(lines);
  return run;
}
