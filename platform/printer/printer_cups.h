// The CUPS spooler as a print target: the server of CUPS_SERVER (or the client
// configuration), its default destination, and jobs submitted whole on a queue.
#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "platform/printer/printer.h"

// The default destination, when a CUPS server answers within PrinterTimeouts.ServerMs
// and has one.
std::optional<std::string> DefaultCupsQueue();

// Connects to the server for the queue in stream.Where (kept in stream.Session) and
// checks that the queue is there, not stopped and accepting jobs; else not ready.
int OpenCupsQueue(PrinterStream& stream);
// One job of one document in `format` on the queue opened with OpenCupsQueue; a job the
// server refuses at any step is an error (and is cancelled when it was created).
int SubmitCupsJob(PrinterStream& stream, std::string_view bytes, const char* format);
