/*
 * Delivers printouts as jobs on a CUPS queue. Opening connects and checks that the queue takes
 * jobs, writes only collect bytes in the stream, and the close submits them as one document over
 * the connection kept in Session. A printout given up before its close thus never reaches the
 * server. Calls that talk to the server run between HoldSigpipe and ReleaseSigpipe, because
 * writing to a connection the server has dropped can raise SIGPIPE, which by default ends the
 * process.
 */
#include "platform/printer/printer_cups.h"

#include <cups/cups.h>

#include "platform/dos_errors.h"
#include "platform/printer/printer_target.h"
#include "platform/printer/sigpipe_hold.h"

namespace {

// Called by the library when the server has not answered in time: stop waiting.
int GiveUp(http_t*, void*) { return 0; }

std::shared_ptr<void> Connect() {
  cupsSetServer(nullptr);  // CUPS_SERVER and the client configuration read afresh
  const SigpipeHold hold = HoldSigpipe();
  http_t* http = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1,
                              PrinterTimeouts.ServerMs, nullptr);
  ReleaseSigpipe(hold);
  if (!http) return nullptr;
  // The library wants seconds here: 3000 ms becomes 3.0. GiveUp answers 0, which tells it to stop
  // waiting.
  httpSetTimeout(http, PrinterTimeouts.ServerMs / 1000.0, GiveUp, nullptr);
  // The deleter closes the connection, so resetting the last Session pointer is all the cleanup
  // needed.
  return std::shared_ptr<void>(http, [](void* h) { httpClose(static_cast<http_t*>(h)); });
}

http_t* Connection(const PrinterStream& stream) { return static_cast<http_t*>(stream.Session.get()); }

// The successful statuses up to this one include those with ignored or conflicting attributes,
// which still count as accepted.
bool Refused(ipp_status_t status) { return status > IPP_STATUS_OK_CONFLICTING; }

int QueueReadiness(http_t* http, const std::string& queue) {
  char uri[HTTP_MAX_URI];
  httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", ippPort(), "/printers/%s",
                   queue.c_str());
  ipp_t* request = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
  static const char* const wanted[] = {"printer-state", "printer-is-accepting-jobs"};
  ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", 2, nullptr, wanted);
  // cupsDoRequest frees the request itself, so only the response is deleted below.
  ipp_t* response = cupsDoRequest(http, request, "/");
  int err = 0;
  if (!response || Refused(cupsLastError())) {
    err = DosDriveNotReady;
  } else {
    ipp_attribute_t* state = ippFindAttribute(response, "printer-state", IPP_TAG_ENUM);
    ipp_attribute_t* accepting = ippFindAttribute(response, "printer-is-accepting-jobs", IPP_TAG_BOOLEAN);
    // An attribute missing from the answer counts as not ready, the same as a stopped queue or one
    // that refuses jobs.
    if (!state || ippGetInteger(state, 0) == IPP_PSTATE_STOPPED || !accepting || !ippGetBoolean(accepting, 0))
      err = DosDriveNotReady;
  }
  ippDelete(response);
  return err;
}

int CloseCups(PrinterStream& stream, bool deliver) {
  // The job needs the connection, so the session is dropped only afterwards. Without deliver no
  // job is created at all.
  const int err = deliver ? SubmitCupsJob(stream, stream.Collected, CUPS_FORMAT_RAW) : 0;
  stream.Session.reset();
  return err;
}

}  // namespace

std::optional<std::string> DefaultCupsQueue() {
  const std::shared_ptr<void> session = Connect();
  if (!session) return std::nullopt;
  const SigpipeHold hold = HoldSigpipe();
  cups_dest_t* dest = cupsGetNamedDest(static_cast<http_t*>(session.get()), nullptr, nullptr);
  ReleaseSigpipe(hold);
  std::optional<std::string> name;
  // Copied into a string because freeing the destination also frees its name.
  if (dest && dest->name) name = dest->name;
  cupsFreeDests(1, dest);
  return name;
}

int OpenCupsQueue(PrinterStream& stream) {
  // A bare "cups:" names no queue, and this answers before any connection is tried.
  if (stream.Where.empty()) return DosFileNotFound;
  stream.Session = Connect();
  if (!stream.Session) return DosDriveNotReady;
  const SigpipeHold hold = HoldSigpipe();
  const int err = QueueReadiness(Connection(stream), stream.Where);
  ReleaseSigpipe(hold);
  if (err) stream.Session.reset();
  return err;
}

int SubmitCupsJob(PrinterStream& stream, std::string_view bytes, const char* format) {
  http_t* http = Connection(stream);
  if (!http) return DosDriveNotReady;
  const char* queue = stream.Where.c_str();
  const SigpipeHold hold = HoldSigpipe();
  int err = 0;
  // The job must exist before its document starts. Job numbers are positive, so 0 or less means
  // none was made and there is nothing to cancel.
  const int job = cupsCreateJob(http, queue, "VELTRAX", 0, nullptr);
  if (job <= 0) {
    err = DosDeviceWriteFault;
  } else {
    if (cupsStartDocument(http, queue, job, stream.Name.c_str(), format, 1) != HTTP_STATUS_CONTINUE) {
      err = DosDeviceWriteFault;
    } else {
      if (!bytes.empty() && cupsWriteRequestData(http, bytes.data(), bytes.size()) != HTTP_STATUS_CONTINUE)
        err = DosDeviceWriteFault;
      // Finishing runs even after a failed write, to end the request on the connection before the
      // cancel below uses it.
      if (Refused(cupsFinishDocument(http, queue))) err = DosDeviceWriteFault;
    }
    // Half a printout must not come out of the printer later.
    if (err) cupsCancelJob2(http, queue, job, 0);
  }
  ReleaseSigpipe(hold);
  return err;
}

const PrinterTargetKind CupsPrinterTarget{"cups:", OpenCupsQueue, CollectPrinterBytes, CloseCups};
