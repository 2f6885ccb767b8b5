// Print targets for tests: where LPT1 leads is an environment setting, and the printers
// that are not ready are made from the things Linux has (a full device, a FIFO).
#pragma once
#include <optional>
#include <string>

// An environment variable set (or removed) for the life of the record.
struct ScopedEnv {
  ScopedEnv(std::string name, const std::optional<std::string>& value);
  ~ScopedEnv();
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;
  std::string Name;
  std::optional<std::string> Old;
};

// A FIFO whose reader is there but never reads, like a printer that took the first
// bytes and then stopped: its buffer is one page with `room` bytes left, so a printout
// stalls once it has written that much.
struct StalledFifo {
  std::string Path;
  int ReadFd = -1;
  int FillFd = -1;
};
bool MakeStalledFifo(StalledFifo& fifo, const std::string& path, int room);
void CloseStalledFifo(StalledFifo& fifo);

// A FIFO that nobody reads: opening it for a printout finds no printer.
bool MakeFifo(const std::string& path);
