/*
 * Gives tests an environment variable that reverts at the end of its scope, and a FIFO filled
 * until only a chosen room is left.
 */
#include "tests/support/print_targets.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

ScopedEnv::ScopedEnv(std::string name, const std::optional<std::string>& value) : Name(std::move(name)) {
  if (const char* old = std::getenv(Name.c_str())) Old = old;
  if (value) setenv(Name.c_str(), value->c_str(), 1);
  else unsetenv(Name.c_str());
}

ScopedEnv::~ScopedEnv() {
  if (Old) setenv(Name.c_str(), Old->c_str(), 1);
  else unsetenv(Name.c_str());
}

bool MakeFifo(const std::string& path) { return mkfifo(path.c_str(), 0600) == 0; }

bool MakeStalledFifo(StalledFifo& fifo, const std::string& path, int room) {
  fifo.Path = path;
  if (!MakeFifo(path)) return false;
  fifo.ReadFd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  // A non-blocking open for writing fails with ENXIO while there is no reader, so ReadFd has to be
  // opened first.
  fifo.FillFd = open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
  if (fifo.ReadFd < 0 || fifo.FillFd < 0) return false;
  const int size = fcntl(fifo.FillFd, F_SETPIPE_SZ, 4096);
  if (size < room) return false;
  // With size 4096 and room 100, 3996 bytes go in and 100 stay free. The kernel may grant more
  // than was asked for, so its returned size counts.
  const std::string fill(static_cast<std::size_t>(size - room), 'x');
  return write(fifo.FillFd, fill.data(), fill.size()) == static_cast<ssize_t>(fill.size());
}

void CloseStalledFifo(StalledFifo& fifo) {
  for (int* fd : {&fifo.ReadFd, &fifo.FillFd}) {
    if (*fd >= 0) close(*fd);
    *fd = -1;
  }
}
