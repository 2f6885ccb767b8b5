// A CUPS scheduler of the test's own: cupsd run from a scratch directory with its own
// configuration, reached only through a unix socket there (CUPS_SERVER), its queues'
// printers capturing what they are sent as files in that directory. Nothing of the
// machine's own printing system is used or changed.
#pragma once
#include <sys/types.h>

#include <string>
#include <vector>

struct CupsScheduler {
  std::string Dir;
  std::string Socket;
  pid_t Pid = -1;
  std::string SkipReason;  // why it could not run on this machine; empty when it runs
};

// Starts it and adds nothing yet. False with SkipReason when cupsd is not installed or
// ends at start on this machine; false without one when it runs but does not answer.
bool StartCupsScheduler(CupsScheduler& scheduler);
void StopCupsScheduler(CupsScheduler& scheduler);
// Stops it when the test ends, however it ends.
struct CupsSchedulerStop {
  CupsScheduler& Scheduler;
  ~CupsSchedulerStop() { StopCupsScheduler(Scheduler); }
};

// Runs a CUPS client program (lpadmin, cupsdisable, cupsreject, ...) against it; its
// messages in `output`. True when it succeeded.
bool RunCupsClient(const CupsScheduler& scheduler, const std::string& program, const std::vector<std::string>& args,
                   std::string* output = nullptr);
// An enabled raw queue that accepts jobs; its printer writes each job to QueueOutput.
bool AddCaptureQueue(const CupsScheduler& scheduler, const std::string& queue, std::string* output = nullptr);
std::string QueueOutput(const CupsScheduler& scheduler, const std::string& queue);
// The document format of the job QueueOutput holds, as the scheduler named it to the
// printer ("application/pdf", "application/vnd.cups-raw").
std::string QueueOutputFormat(const CupsScheduler& scheduler, const std::string& queue);
// The end of the scheduler's log, for the message of a failing test.
std::string SchedulerLog(const CupsScheduler& scheduler);
