/*
 * Writes the run's messages to the console, some of them muted by Sortuj.SilentMode, which must be
 * set before they are called.
 */
#include "sortuj/screen_messages.h"

#include <string>

#include "platform/console.h"
#include "platform/keyboard.h"
#include "sortuj/sortuj_state.h"
#include "sortuj/texts.h"

void ShowUsage() {
  // The usage lines are counted from 1.
  for (int i = 1; i <= UsageLineCount; ++i) WriteLn(UsageLines[i]);
}

void ShowBadName() {
  Write(BadNameText);
  Write(Sortuj.DataFileName);
  WriteLn(".");
  WriteLn();
}

void ShowChecking() {
  if (!Sortuj.SilentMode) WriteLn(CheckingText);
}

void ShowRecordReport(RecordReport report, int64_t number) {
  // Returning here also skips the key wait, so a silent run is not held up.
  if (Sortuj.SilentMode) return;
  WriteLn();
  // DeletedParty has no test of its own: it takes the general heading here and the deletion text
  // below.
  Write(report == RecordReport::DeletedGoods ? BadGoodsRecordText : BadRecordText);
  Write(Sortuj.DataFileName);
  Write(InRecordText);
  Write(std::to_string(number));
  WriteLn(".");
  WriteLn(report == RecordReport::Repaired ? RecordRepairedText : RecordDeletedText);
  WriteLn(BackupKeptText);
  WriteLn(PressAnyKeyText);
  ReadKey();
}

void ShowSortStart() {
  if (!Sortuj.SilentMode) WriteLn(SortingText);
  WriteLn();
}
