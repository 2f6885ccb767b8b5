#include "ordan2/check_and_repair.h"

#include <string>

#include "ordan2/ordan2_state.h"
#include "ordan2/screen_messages.h"
#include "platform/dos.h"
#include "platform/textfile.h"

namespace {

// The record being read. While its lines stand in the list's copy of the file one after
// the other, each ended by CR LF, it is only where they begin and end there; from the
// first line that does not, its bytes are put together in a copy.
struct RecordReading {
  const char* Begin = nullptr;
  const char* End = nullptr;  // the end of the last line's text
  bool Copying = false;
  std::string Bytes;  // the lines so far, each with CR LF, when copying
};

bool EndedByCrLf(const char* end) { return end[0] == '\r' && end[1] == '\n'; }

// From here on the record is a copy: its lines so far, each with CR LF.
void StartCopy(RecordReading& r) {
  r.Bytes.assign(r.Begin, r.End);
  r.Bytes += "\r\n";
  r.Copying = true;
}

void StartRecord(RecordReading& r, const RecordList& list, std::string_view code) {
  r.Begin = code.data();
  r.End = code.data() + code.size();
  r.Copying = false;
  if (!FollowedInFileBytes(list, code)) StartCopy(r);
}

void AddLine(RecordReading& r, const RecordList& list, std::string_view line) {
  if (!r.Copying) {
    if (EndedByCrLf(r.End) && line.data() == r.End + 2 && FollowedInFileBytes(list, line)) {
      r.End = line.data() + line.size();
      return;
    }
    StartCopy(r);
  }
  r.Bytes += line;
  r.Bytes += "\r\n";
}

void FinishRecord(RecordReading& r, RecordList& list) {
  if (!r.Copying) {
    if (EndedByCrLf(r.End)) {
      AppendRecordInFile(list, std::string_view(r.Begin, static_cast<std::size_t>(r.End + 2 - r.Begin)));
      return;
    }
    StartCopy(r);
  }
  AppendRecord(list, r.Bytes);
}

}  // namespace

bool CheckRecordLines(LineSource& lines, RecordList& list) {
  const bool silentMode = Ordan2.SilentMode;
  bool leftOut = false;
  long recordNumber = 0;
  std::string held;  // a field line that starts with a code begins the next record
  bool haveHeld = false;
  RecordReading record;

  while (!lines.Ended) {
    ++recordNumber;
    std::string_view code;
    if (haveHeld) {
      code = held;
      haveHeld = false;
    } else {
      code = ReadLine(lines);
    }
    if (lines.Ended) {
      // A code line without a line after it starts nothing.
      leftOut = leftOut || !code.empty();
      break;
    }

    if (!StartsWithCode(code)) {
      leftOut = true;
      if (!silentMode) ShowCodeLineDamaged(recordNumber, code);
      // Passing over the lines up to the next code line is the repair announced.
      do code = ReadLine(lines);
      while (!StartsWithCode(code) && !lines.Ended);
      if (lines.Ended) break;
    }

    StartRecord(record, list, code);
    const int fields = FieldCount(code.front());
    bool damaged = false;
    for (int k = 1; k <= fields; ++k) {
      std::string_view field = ReadLine(lines);
      if (StartsWithCode(field)) {
        held.assign(field);
        haveHeld = true;
        damaged = true;
        break;
      }
      AddLine(record, list, field);
    }
    if (damaged) {
      leftOut = true;
      if (!silentMode) ShowFieldLineDamaged(recordNumber, held);
      continue;
    }
    FinishRecord(record, list);
  }
  return leftOut;
}

bool CheckAndRepair(RecordList& list) {
  if (!Ordan2.SilentMode) ShowCheckStart();
  // The DOS end-of-file mark means nothing to this tool: 0x1A is an ordinary byte.
  TextReader reader;
  if (OpenTextReader(reader, Ordan2.DataHostPath, false) != 0) {
    if (!Ordan2.SilentMode) ShowUnreadableFile();
    ExitProgramWithCode(1);
  }
  // The whole file at once: the records are then mostly its own bytes, not copies.
  list.FileBytes = TakeRestOfText(reader);
  const int readError = reader.Error;
  CloseTextReader(reader);
  // Room for as many records as a file of records of ordinary length holds, so that the
  // list does not move itself while it is filled; only what is used takes memory.
  list.Records.reserve(list.FileBytes.size() / 32 + 16);
  LineSource lines;
  OpenMemoryLines(lines, std::string_view(list.FileBytes.data(), list.FileBytes.size()));
  const bool leftOut = CheckRecordLines(lines, list);
  if (readError) RunTimeError(readError, Ordan2.DataHostPath);
  if (!Ordan2.SilentMode) ShowValidRecordCount(list.Records.size());
  return leftOut;
}
