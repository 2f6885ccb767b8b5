/*
 * Makes chosen operations fail on a chosen call. The plan is parsed from the environment on first
 * use and kept in one static object with a call counter per operation; each FaultInjected call
 * advances its counter and compares it with the planned faults.
 */
#include "platform/fault.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr int OpCount = 8;
// In the order of FaultOp: the index found here is cast to the enum, and Seen uses the same
// numbers.
const char* const OpNames[OpCount] = {"open", "write", "fsync", "rename", "link", "unlink", "mkdir", "rmdir"};

struct Fault {
  FaultOp Op = FaultOp::Write;
  long Nth = 0;
  bool Kill = false;
  int Errno = 0;  // 0: the usual error of the operation
};

struct FaultPlan {
  std::vector<Fault> Faults;
  long Seen[OpCount] = {};
};

int ErrnoNamed(const std::string& name) {
  if (name == "eacces") return EACCES;
  if (name == "erofs") return EROFS;
  if (name == "enospc") return ENOSPC;
  if (name == "eio") return EIO;
  if (name == "eperm") return EPERM;
  return 0;
}

void ParseOne(const std::string& s, FaultPlan& plan) {
  Fault p;
  auto c1 = s.find(':');
  if (c1 == std::string::npos) return;
  std::string op = s.substr(0, c1);
  std::string rest = s.substr(c1 + 1);
  auto c2 = rest.find(':');
  // Without a second colon c2 is npos and substr takes the whole rest. Text that is no number
  // gives 0, which the test for Nth > 0 below drops.
  p.Nth = std::atol(rest.substr(0, c2).c_str());
  if (c2 != std::string::npos) {
    const std::string how = rest.substr(c2 + 1);
    p.Kill = how == "kill";
    p.Errno = ErrnoNamed(how);
  }
  for (int i = 0; i < OpCount; ++i)
    if (op == OpNames[i] && p.Nth > 0) {
      p.Op = static_cast<FaultOp>(i);
      plan.Faults.push_back(p);
    }
}

FaultPlan Parse(const char* v) {
  FaultPlan plan;
  std::string rest = v ? v : "";
  while (!rest.empty()) {
    const auto comma = rest.find(',');
    ParseOne(rest.substr(0, comma), plan);
    rest = comma == std::string::npos ? "" : rest.substr(comma + 1);
  }
  return plan;
}

FaultPlan& Plan() {
  static FaultPlan plan = Parse(std::getenv("VELTRAX_FAULT"));
  return plan;
}

}  // namespace

bool FaultInjected(FaultOp op) {
  FaultPlan& plan = Plan();
  if (plan.Faults.empty()) return false;
  // Counted even when no fault matches: with "link:2:eperm" the first link passes, the second
  // fails with EPERM, and the third passes again.
  const long n = ++plan.Seen[static_cast<int>(op)];
  for (const Fault& p : plan.Faults) {
    if (op != p.Op || n != p.Nth) continue;
    // SIGKILL can't be caught, so no exit restore or other cleanup runs.
    if (p.Kill) std::raise(SIGKILL);
    errno = p.Errno ? p.Errno : op == FaultOp::Write ? ENOSPC : EIO;
    return true;
  }
  return false;
}

// Replacing the whole plan also sets the counters back to zero.
void SetFaultPlan(const char* plan) { Plan() = Parse(plan); }
