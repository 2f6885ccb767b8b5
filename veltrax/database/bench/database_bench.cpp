// How fast a data file loads compared with `wc -l` reading the same file, and what a
// step through the buyer list costs for a small and a large file. Run by `make bench`.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "platform/console.h"
#include "platform/headless.h"
#include "platform/keyboard.h"
#include "veltrax/kit/database_state.h"
#include "veltrax/database/load_data_file.h"
#include "veltrax/database/pickers.h"
#include "veltrax/kit/program_state.h"

extern char** environ;

namespace {

std::filesystem::path WorkDir;

void WriteParty(std::ofstream& out, char code, const std::string& name) {
  out << code << "\r\n" << name << "\r\nul. Przykładowa 12, 00-950 Warszawa\r\n"
      << "PKO BP 12 1020 1026 0000 0102 0000 0000\r\n123-456-78-90\r\n";
}

// Sellers, buyers, goods, creditors, as a sorter leaves them: the creditors come last,
// so loading them means reading the whole file.
std::string MakeFile(const std::string& name, int buyers, int goods) {
  const std::filesystem::path path = WorkDir / name;
  if (std::filesystem::exists(path)) return path.string();
  std::ofstream out(path, std::ios::binary);
  char buf[32];
  for (int i = 1; i <= MaxSellers; ++i) WriteParty(out, '#', "Sprzedawca " + std::to_string(i));
  for (int i = 1; i <= buyers; ++i) {
    std::snprintf(buf, sizeof buf, "Nabywca %07d", i);
    WriteParty(out, '@', buf);
  }
  for (int i = 1; i <= goods; ++i) {
    std::snprintf(buf, sizeof buf, "Towar %07d", i);
    out << "&\r\n" << buf << "\r\n28.11.1\r\n22\r\n";
  }
  for (int i = 1; i <= MaxCreditors; ++i) WriteParty(out, '$', "Wierzyciel " + std::to_string(i));
  return path.string();
}

// 200 000 buyer and goods records. The counts are 16-bit as on DOS, so the buyers stay
// below 32 768 for the list to page through them; the goods make up the size.
constexpr int LargeBuyers = 32000, LargeGoods = 168000;

const std::string& LargeFile() {
  static const std::string path = MakeFile("LARGE.DAT", LargeBuyers, LargeGoods);
  return path;
}

void BM_WcL(benchmark::State& state) {
  const std::string& path = LargeFile();
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  for (auto _ : state) {
    char* argv[] = {const_cast<char*>("wc"), const_cast<char*>("-l"), const_cast<char*>(path.c_str()), nullptr};
    pid_t pid;
    if (posix_spawnp(&pid, "wc", &actions, nullptr, argv, environ) != 0) {
      state.SkipWithError("wc can't be started");
      break;
    }
    int status;
    waitpid(pid, &status, 0);
  }
  posix_spawn_file_actions_destroy(&actions);
}
BENCHMARK(BM_WcL)->Unit(benchmark::kMillisecond);

void BM_LoadDataFile(benchmark::State& state) {
  const std::string& path = LargeFile();
  ResetProgramState();
  Database.DataFileName = path;
  for (auto _ : state) LoadDataFile(path, false, true);
  if (Database.BuyerCount != LargeBuyers || Database.SellerCount != MaxSellers ||
      Database.CreditorCount != MaxCreditors || Database.CreditorTable[MaxCreditors].Name != "Wierzyciel 90")
    state.SkipWithError("the file did not load as generated");
}
BENCHMARK(BM_LoadDataFile)->Unit(benchmark::kMillisecond);

// Runs the buyer list with a script of keys that ends with Esc.
void Browse(HeadlessBackend& backend, const std::string& keys) {
  ClearKeyBuffer();
  backend.Keys(keys + "\x1b");
  BrowseBuyers();
}

std::string Repeat(uint8_t scanCode, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += HeadlessBackend::Ext(scanCode);
  return out;
}

void SetUpList(int buyers) {
  ResetProgramState();
  ResetConsole();
  EnterTextMode();
  Database.DataFileName = buyers == LargeBuyers ? LargeFile() : MakeFile("SMALL.DAT", buyers, 0);
  Database.BuyerCount = static_cast<int32_t>(buyers);
}

// A step to the next page reads that page only, so its cost doesn't depend on the size
// of the file (the arg) nor on how far the list already is.
void BM_BuyerPageDown(benchmark::State& state) {
  HeadlessBackend backend;
  SetUpList(static_cast<int>(state.range(0)));
  const int steps = 100;
  const std::string keys = Repeat(81, steps);
  for (auto _ : state) Browse(backend, keys);
  state.SetItemsProcessed(state.iterations() * steps);
}
BENCHMARK(BM_BuyerPageDown)->Arg(2000)->Arg(LargeBuyers)->Unit(benchmark::kMicrosecond);

// PgUp reads the file again from its start to the page before, so it costs what the
// position costs. The list opens on page 1: this is N pages down (N times a step of
// BM_BuyerPageDown) and then the one PgUp, whose share grows with N.
void BM_BuyerPageUpRescan(benchmark::State& state) {
  HeadlessBackend backend;
  SetUpList(LargeBuyers);
  const std::string keys = Repeat(81, static_cast<int>(state.range(0))) + Repeat(73, 1);
  for (auto _ : state) Browse(backend, keys);
}
BENCHMARK(BM_BuyerPageUpRescan)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

// Keeps the time of every run (the median when runs are repeated), so that the load can
// be put against `wc -l`.
struct RatioReporter : benchmark::ConsoleReporter {
  std::map<std::string, double> Ms, MedianMs;
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& r : runs) {
      if (r.run_type == Run::RT_Iteration) Ms[r.run_name.function_name] = r.GetAdjustedRealTime();
      else if (r.aggregate_name == "median") MedianMs[r.run_name.function_name] = r.GetAdjustedRealTime();
    }
    ConsoleReporter::ReportRuns(runs);
  }
  double Time(const std::string& name) const {
    if (auto m = MedianMs.find(name); m != MedianMs.end()) return m->second;
    auto t = Ms.find(name);
    return t == Ms.end() ? 0 : t->second;
  }
};

}  // namespace

int main(int argc, char** argv) {
  char tmpl[] = "/tmp/veltrax-database-bench-XXXXXX";
  if (!mkdtemp(tmpl)) return 1;
  WorkDir = tmpl;
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  const double wc = reporter.Time("BM_WcL"), load = reporter.Time("BM_LoadDataFile");
  if (wc > 0 && load > 0) {
    std::printf("LoadDataFile / wc -l on the same %ju-byte file: %.2f (target: at most 4)\n",
                static_cast<uintmax_t>(std::filesystem::file_size(LargeFile())), load / wc);
  }
  std::filesystem::remove_all(WorkDir);
  benchmark::Shutdown();
  return 0;
}
