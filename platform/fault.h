// Failure injection for the reliability tests: the environment variable
// VELTRAX_FAULT=<op>:<n>[:kill] makes the n-th call of that operation fail with an
// I/O error (or kill the process with SIGKILL just before it). Operations: open,
// write, fsync, rename, link, unlink. Without the variable nothing changes.
#pragma once

enum class FaultOp { Open, Write, Fsync, Rename, Link, Unlink };

// True when this call must fail; errno is then set (ENOSPC for writes, EIO otherwise).
bool FaultInjected(FaultOp op);
