#include "platform/fault.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

constexpr int OpCount = 8;
const char* const OpNames[OpCount] = {"open", "write", "fsync", "rename", "link", "unlink", "mkdir", "rmdir"};

struct FaultPlan {
  bool Active = false;
  FaultOp Op = FaultOp::Write;
  long Nth = 0;
  bool Kill = false;
  int Errno = 0;  // 0: the usual error of the operation
  long Seen[OpCount] = {};
};

int ErrnoNamed(const std::string& name) {
  if (name == "eacces") return EACCES;
  if (name == "erofs") return EROFS;
  if (name == "enospc") return ENOSPC;
  if (name == "eio") return EIO;
  return 0;
}

FaultPlan Parse(const char* v) {
  FaultPlan p;
  if (!v || !*v) return p;
  std::string s(v);
  auto c1 = s.find(':');
  if (c1 == std::string::npos) return p;
  std::string op = s.substr(0, c1);
  std::string rest = s.substr(c1 + 1);
  auto c2 = rest.find(':');
  p.Nth = std::atol(rest.substr(0, c2).c_str());
  if (c2 != std::string::npos) {
    const std::string how = rest.substr(c2 + 1);
    p.Kill = how == "kill";
    p.Errno = ErrnoNamed(how);
  }
  for (int i = 0; i < OpCount; ++i)
    if (op == OpNames[i]) {
      p.Op = static_cast<FaultOp>(i);
      p.Active = p.Nth > 0;
    }
  return p;
}

FaultPlan& Plan() {
  static FaultPlan plan = Parse(std::getenv("VELTRAX_FAULT"));
  return plan;
}

}  // namespace

bool FaultInjected(FaultOp op) {
  FaultPlan& p = Plan();
  if (!p.Active) return false;
  long n = ++p.Seen[static_cast<int>(op)];
  if (op != p.Op || n != p.Nth) return false;
  if (p.Kill) std::raise(SIGKILL);
  errno = p.Errno ? p.Errno : op == FaultOp::Write ? ENOSPC : EIO;
  return true;
}

void SetFaultPlan(const char* plan) { Plan() = Parse(plan); }
