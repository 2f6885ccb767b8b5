// The processor time a process has used so far, from /proc, for the benchmarks that run a
// program in a pseudo-terminal.
#pragma once
#include <sys/types.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

inline double CpuSeconds(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
  std::string s((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::size_t close = s.rfind(')');
  if (close == std::string::npos) return 0;
  // Fields after the name: state is field 3; utime and stime are fields 14 and 15.
  std::size_t at = close + 2;
  long long utime = 0, stime = 0;
  for (int field = 3; field <= 15; ++field) {
    std::size_t next = s.find(' ', at);
    if (field == 14) utime = std::atoll(s.c_str() + at);
    if (field == 15) stime = std::atoll(s.c_str() + at);
    at = next + 1;
  }
  return static_cast<double>(utime + stime) / static_cast<double>(sysconf(_SC_CLK_TCK));
}
