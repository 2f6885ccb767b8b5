#include "platform/memory.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>

namespace {
// Smaller blocks are taken in page by page at no cost worth a system call.
constexpr std::size_t LargeBlock = std::size_t{1} << 22;
}  // namespace

void MakeMemoryPresent(void* data, std::size_t size) {
#ifdef MADV_POPULATE_WRITE
  if (size < LargeBlock) return;
  const long page = sysconf(_SC_PAGESIZE);
  if (page <= 0) return;
  const auto from = reinterpret_cast<std::uintptr_t>(data) & ~static_cast<std::uintptr_t>(page - 1);
  const auto to = reinterpret_cast<std::uintptr_t>(data) + size;
  // Only hints: a block taken in as large pages costs a small part of the faults and of
  // the page-table work of small ones, and an older kernel that knows neither leaves the
  // pages to be taken in as they are touched.
#ifdef MADV_HUGEPAGE
  madvise(reinterpret_cast<void*>(from), to - from, MADV_HUGEPAGE);
#endif
  madvise(reinterpret_cast<void*>(from), to - from, MADV_POPULATE_WRITE);
#else
  (void)data;
  (void)size;
#endif
}
