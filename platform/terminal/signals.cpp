#include <signal.h>
#include <unistd.h>

#include "platform/terminal/tty.h"

namespace {

// A stack of its own, so that the terminal is restored after a stack overflow too.
alignas(16) char FaultStack[64 * 1024];

void RaiseWithDefault(int sig) {
  signal(sig, SIG_DFL);
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, sig);
  sigprocmask(SIG_UNBLOCK, &set, nullptr);
  raise(sig);
}

// Ends the process the way the signal would have, after the terminal is back. A fault
// raised by the processor comes again when the handler returns, then with its default.
void OnFatalSignal(int sig) {
  RestoreTerminalFromSignal();
  RaiseWithDefault(sig);
}

void Catch(int sig, void (*handler)(int), bool keepIgnored, int flags = SA_RESTART) {
  struct sigaction old {};
  if (keepIgnored && sigaction(sig, nullptr, &old) == 0 && old.sa_handler == SIG_IGN) return;
  struct sigaction sa {};
  sa.sa_handler = handler;
  sigfillset(&sa.sa_mask);  // one handler at a time touches the terminal
  sa.sa_flags = flags;
  sigaction(sig, &sa, nullptr);
}

// A write past the file-size limit (ulimit -f) is signalled by the system as if the
// process had sent the signal to itself. That write then fails as on a full disk and is
// undone and reported like one; ending the program there would leave half a record in the
// file. The signal sent by anyone else ends the program as the others do.
void OnFileSizeLimit(int sig, siginfo_t* info, void*) {
  if (info && info->si_code == SI_USER && info->si_pid == getpid()) return;
  OnFatalSignal(sig);
}

void OnStop(int sig) {
  // A running child has the terminal and stops with us: nothing of ours to put back.
  if (!Tty.ChildRunning) RestoreTerminalFromSignal();
  RaiseWithDefault(sig);  // stopped here until continued
  Catch(sig, OnStop, false);
}

void OnContinue(int) {
  if (Tty.ChildRunning) return;
  // Continued in the background (bg): the terminal is the shell's. Stopped again, as
  // terminal programs are when they reach for it; the next CONT (fg) comes back here.
  if (!InForegroundFromSignal()) {
    RaiseWithDefault(SIGTTOU);
    return;
  }
  ReenterTerminalFromSignal();
  WakeKeyWait();
}

void OnResize(int) {
  Tty.ResizePending = 1;
  WakeKeyWait();
}

}  // namespace

void InstallSignalHandlers() {
  stack_t alt{};
  alt.ss_sp = FaultStack;
  alt.ss_size = sizeof FaultStack;
  sigaltstack(&alt, nullptr);
  // A signal the program was started with ignored (nohup, a background job) stays ignored.
  // Every signal whose default ends the process puts the terminal back first.
  for (int sig : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGPIPE, SIGUSR1, SIGUSR2, SIGALRM, SIGVTALRM,
                  SIGPROF, SIGXCPU})
    Catch(sig, OnFatalSignal, true);
  struct sigaction old {};
  if (sigaction(SIGXFSZ, nullptr, &old) == 0 && old.sa_handler != SIG_IGN) {
    struct sigaction sa {};
    sa.sa_sigaction = OnFileSizeLimit;
    sigfillset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART | SA_SIGINFO;
    sigaction(SIGXFSZ, &sa, nullptr);
  }
  for (int sig : {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL, SIGTRAP, SIGSYS})
    Catch(sig, OnFatalSignal, false, SA_ONSTACK);
  Catch(SIGTSTP, OnStop, true);
  Catch(SIGCONT, OnContinue, false);
  Catch(SIGWINCH, OnResize, false);
}
