/*
 * Puts the messages on the screen piece by piece, joining fixed texts with numbers, damaged lines
 * and the file name held in the shared Ordan2 state. ShownName must therefore be set before a
 * message that names the file. Nothing here looks at SilentMode, so keeping quiet is up to the
 * caller.
 */
#include "ordan2/screen_messages.h"

#include "ordan2/ordan2_state.h"
#include "ordan2/texts.h"
#include "platform/console.h"

namespace {

void ShowDamage(long recordNumber, std::string_view what, std::string_view type, std::string_view line) {
  Write(RecordText);
  Write(recordNumber);
  Write(what);
  Write(type);
  Write(line);
  WriteLn(")");
}

}  // namespace

void ShowUsage() {
  // Counts from 1 up to and including UsageLineCount, so the table needs one element more than
  // that count.
  for (int i = 1; i <= UsageLineCount; ++i) WriteLn(UsageLines[i]);
  Write("\a");
}

void ShowMissingFile() {
  WriteLn(MissingFileText);
  WriteLn();
}

void ShowUnreadableFile() {
  Write(UnreadableFileText);
  WriteLn(Ordan2.ShownName);
}

void ShowCheckStart() {
  Write(CheckStartText);
  Write(Ordan2.ShownName);
  WriteLn(NameEndText);
}

void ShowCodeLineDamaged(long recordNumber, std::string_view line) {
  ShowDamage(recordNumber, RepairedText, ErrorTypeAText, line);
}

void ShowFieldLineDamaged(long recordNumber, std::string_view line) {
  ShowDamage(recordNumber, RemovedText, ErrorTypeBText, line);
}

void ShowValidRecordCount(std::size_t count) {
  Write(ValidCountText);
  Write(static_cast<long>(count));
  WriteLn();
  WriteLn();
}

void ShowSortStart() {
  Write(SortStartText);
  Write(Ordan2.ShownName);
  WriteLn(NameEndText);
}

void ShowRecordCount(std::size_t count) {
  Write(RecordCountText);
  Write(static_cast<long>(count));
  WriteLn();
}
