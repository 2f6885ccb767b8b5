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
  // Only a hint: an older kernel that does not know it leaves the pages to be taken in
  // as they are touched.
  madvise(reinterpret_cast<void*>(from), to - from, MADV_POPULATE_WRITE);
#else
  (void)data;
  (void)size;
#endif
}
