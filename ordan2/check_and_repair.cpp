#include "ordan2/check_and_repair.h"

#include <string>

#include "ordan2/texts.h"
#include "platform/dos.h"
#include "platform/textfile.h"

void CheckRecordLines(LineSource& lines, bool silentMode, RecordList& list) {
  long recordNumber = 0;
  std::string held;  // a field line that starts with a code begins the next record
  bool haveHeld = false;
  std::string record;  // the record being read, as it will be written back

  while (!lines.Ended) {
    ++recordNumber;
    std::string_view code;
    if (haveHeld) {
      code = held;
      haveHeld = false;
    } else {
      code = ReadLine(lines);
    }
    if (lines.Ended) break;  // a code line without a line after it starts nothing

    if (!StartsWithCode(code)) {
      if (!silentMode) PrintCodeLineDamaged(recordNumber, code);
      // Passing over the lines up to the next code line is the repair announced.
      do code = ReadLine(lines);
      while (!StartsWithCode(code) && !lines.Ended);
      if (lines.Ended) break;
    }

    record.assign(code);
    record += "\r\n";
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
      record += field;
      record += "\r\n";
    }
    if (damaged) {
      if (!silentMode) PrintFieldLineDamaged(recordNumber, held);
      continue;
    }
    AppendRecord(list, record);
  }
}

void CheckAndRepair(std::string_view shownName, const std::string& dataHostPath, bool silentMode,
                    RecordList& list) {
  if (!silentMode) PrintCheckStart(shownName);
  // The DOS end-of-file mark means nothing to this tool: 0x1A is an ordinary byte.
  TextReader reader;
  if (OpenTextReader(reader, dataHostPath, false) != 0) {
    if (!silentMode) PrintUnreadableFile(shownName);
    ExitProgramWithCode(1);
  }
  LineSource lines;
  OpenFileLines(lines, reader);
  CheckRecordLines(lines, silentMode, list);
  int readError = reader.Error;
  CloseTextReader(reader);
  if (readError) RunTimeError(readError, dataHostPath);
  if (!silentMode) PrintValidRecordCount(list.Records.size());
}
