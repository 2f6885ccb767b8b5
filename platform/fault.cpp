#include "platform/fault.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

struct FaultPlan {
  bool Active = false;
  FaultOp Op = FaultOp::Write;
  long Nth = 0;
  bool Kill = false;
  long Seen[6] = {};
};

FaultPlan& Plan() {
  static FaultPlan plan = [] {
    FaultPlan p;
    const char* v = std::getenv("VELTRAX_FAULT");
    if (!v || !*v) return p;
    std::string s(v);
    auto c1 = s.find(':');
    if (c1 == std::string::npos) return p;
    std::string op = s.substr(0, c1);
    std::string rest = s.substr(c1 + 1);
    auto c2 = rest.find(':');
    p.Nth = std::atol(rest.substr(0, c2).c_str());
    p.Kill = c2 != std::string::npos && rest.substr(c2 + 1) == "kill";
    static const char* names[] = {"open", "write", "fsync", "rename", "link", "unlink"};
    for (int i = 0; i < 6; ++i)
      if (op == names[i]) {
        p.Op = static_cast<FaultOp>(i);
        p.Active = p.Nth > 0;
      }
    return p;
  }();
  return plan;
}

}  // namespace

bool FaultInjected(FaultOp op) {
  FaultPlan& p = Plan();
  if (!p.Active) return false;
  long n = ++p.Seen[static_cast<int>(op)];
  if (op != p.Op || n != p.Nth) return false;
  if (p.Kill) std::raise(SIGKILL);
  errno = op == FaultOp::Write ? ENOSPC : EIO;
  return true;
}
