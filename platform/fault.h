// Failure injection for the reliability tests: the environment variable
// VELTRAX_FAULT=<op>:<n>[:kill|:<errno>] makes the n-th call of that operation fail with
// an I/O error, or with the error named (eacces, erofs, enospc, eio, eperm), or kills the
// process with SIGKILL just before it. Operations: open, write, fsync, rename, link,
// unlink, mkdir, rmdir. Several such faults separated by commas act together
// ("link:1:eperm,write:2:kill": a file system without links, then a kill). Without the
// variable nothing changes.
#pragma once

enum class FaultOp { Open, Write, Fsync, Rename, Link, Unlink, Mkdir, Rmdir };

// True when this call must fail; errno is then set (the error named, else ENOSPC for
// writes and EIO for the others).
bool FaultInjected(FaultOp op);

// Tests that run in one process put a plan of the same form here (nullptr or "": none);
// the calls are counted afresh from then on.
void SetFaultPlan(const char* plan);
