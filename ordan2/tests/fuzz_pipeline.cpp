// libFuzzer: the check and the sort on any bytes keep their promise.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "ordan2/tests/record_property.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view input(reinterpret_cast<const char*>(data), size);
  std::string output = RepairAndSortInMemory(input);
  std::string broken = BrokenPromise(input, output);
  if (!broken.empty()) {
    std::fprintf(stderr, "%s\n", broken.c_str());
    std::abort();
  }
  return 0;
}
