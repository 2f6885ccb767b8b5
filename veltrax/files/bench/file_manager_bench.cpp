// The file manager on a directory of 100 000 entries: what building the listing costs
// (target: under 0.3 s), and what a key costs that only moves the highlight, which must
// not build the listing again. Run by `make bench`.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <string>

#include "platform/console.h"
#include "platform/headless.h"
#include "platform/keyboard.h"
#include "platform/keys.h"
#include "veltrax/files/dir_listing.h"
#include "veltrax/files/file_manager.h"
#include "veltrax/kit/program_state.h"

namespace {

std::filesystem::path WorkDir;

// 100 000 entries: directories, data files (each looked at for its size and mode) and
// other files (left out by their names), in the file system's own order.
constexpr int Directories = 10000, DataFiles = 70000, OtherFiles = 20000;
constexpr int Entries = Directories + DataFiles + OtherFiles;

void MakeLargeDirectory() {
  char name[32];
  for (int i = 0; i < Directories; ++i) {
    std::snprintf(name, sizeof name, "katalog%05d", i);
    mkdir((WorkDir / name).c_str(), 0755);
  }
  for (int i = 0; i < DataFiles + OtherFiles; ++i) {
    std::snprintf(name, sizeof name, i < DataFiles ? "Firma%05d.dat" : "notatka%05d.txt", i);
    close(open((WorkDir / name).c_str(), O_WRONLY | O_CREAT, 0644));
  }
}

void BM_BuildDirListing(benchmark::State& state) {
  DirListingRecord listing;
  for (auto _ : state) BuildDirListing(listing);
  // ".." and the directories and data files; the other files are not listed.
  if (listing.Count != 1 + Directories + DataFiles) state.SkipWithError("the listing is not what was made");
  state.counters["entries"] = Entries;
}
BENCHMARK(BM_BuildDirListing)->Unit(benchmark::kMillisecond);

// The manager opened, the given number of highlight moves (down the whole page and then
// scrolling), and Esc. With 0 moves this is what opening costs; the difference is the keys'.
void BM_FileManagerHighlightKeys(benchmark::State& state) {
  HeadlessBackend backend;
  ResetProgramState();
  ResetConsole();
  EnterTextMode();
  std::string keys;
  for (int i = 0; i < state.range(0); ++i) keys += HeadlessBackend::Ext(i % 3 == 2 ? KeyUp : KeyDown);
  keys += "\x1b";
  for (auto _ : state) {
    ClearKeyBuffer();
    backend.Keys(keys);
    Shell.MenuCursor[1] = 1;
    Shell.MenuOpen = true;
    FileManager();
  }
  state.counters["keys"] = static_cast<double>(state.range(0));
}
constexpr int MovedKeys = 50000;  // enough for the keys to stand out of the opening's noise
BENCHMARK(BM_FileManagerHighlightKeys)->Arg(0)->Arg(MovedKeys)->Unit(benchmark::kMillisecond);

struct TimeReporter : benchmark::ConsoleReporter {
  std::map<std::string, double> Ms;
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& r : runs)
      if (r.run_type == Run::RT_Iteration) Ms[r.benchmark_name()] = r.GetAdjustedRealTime();
    ConsoleReporter::ReportRuns(runs);
  }
};

}  // namespace

int main(int argc, char** argv) {
  char tmpl[] = "/tmp/veltrax-files-bench-XXXXXX";
  if (!mkdtemp(tmpl)) return 1;
  WorkDir = tmpl;
  MakeLargeDirectory();
  const std::filesystem::path before = std::filesystem::current_path();
  std::filesystem::current_path(WorkDir);
  benchmark::Initialize(&argc, argv);
  TimeReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  const double build = reporter.Ms["BM_BuildDirListing"];
  const double opened = reporter.Ms["BM_FileManagerHighlightKeys/0"];
  const double withKeys = reporter.Ms["BM_FileManagerHighlightKeys/" + std::to_string(MovedKeys)];
  if (build > 0) std::printf("Building the listing of %d entries: %.1f ms (target: under 300 ms)\n", Entries, build);
  if (opened > 0 && withKeys > 0) {
    const double perKeyUs = (withKeys - opened) / MovedKeys * 1000.0;
    std::printf("A key that only moves the highlight: %.1f us (building the listing: %.1f ms)\n", perKeyUs, build);
  }
  std::filesystem::current_path(before);
  std::filesystem::remove_all(WorkDir);
  benchmark::Shutdown();
  return 0;
}
