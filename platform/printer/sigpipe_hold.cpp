/*
 * Blocks SIGPIPE for the calling thread and later restores the old mask, swallowing a signal only
 * when none was pending at the start.
 */
#include "platform/printer/sigpipe_hold.h"

#include <pthread.h>

#include <ctime>

namespace {

sigset_t OnlySigpipe() {
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, SIGPIPE);
  return set;
}

bool SigpipePending() {
  sigset_t pending;
  sigemptyset(&pending);
  return sigpending(&pending) == 0 && sigismember(&pending, SIGPIPE) == 1;
}

}  // namespace

SigpipeHold HoldSigpipe() {
  SigpipeHold hold;
  const sigset_t set = OnlySigpipe();
  pthread_sigmask(SIG_BLOCK, &set, &hold.Old);
  hold.WasPending = SigpipePending();
  return hold;
}

void ReleaseSigpipe(const SigpipeHold& hold) {
  if (!hold.WasPending && SigpipePending()) {
    const sigset_t set = OnlySigpipe();
    // The zero timeout takes the signal without waiting; left pending, it would be delivered once
    // the mask is restored.
    const timespec now{};
    sigtimedwait(&set, nullptr, &now);
  }
  pthread_sigmask(SIG_SETMASK, &hold.Old, nullptr);
}
