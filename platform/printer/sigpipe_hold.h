// A write to a pipe or socket whose reader has gone raises SIGPIPE, which would end the
// program; the printer code holds it back around such writes and takes EPIPE instead.
#pragma once
#include <signal.h>

struct SigpipeHold {
  sigset_t Old;
  bool WasPending = false;
};

SigpipeHold HoldSigpipe();
// A SIGPIPE raised while held is dropped; one that was pending before stays.
void ReleaseSigpipe(const SigpipeHold& hold);
