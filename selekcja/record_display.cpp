/*
 * Writes the selection's output to the console in sequence. Each step shows the record, then the
 * key help, and once a key is read, the lines that end the step. The text colour set last stays in
 * force across calls, and the counts and window mode are read from the shared Selekcja state.
 */
#include "selekcja/record_display.h"

#include "platform/codepage.h"
#include "platform/console.h"
#include "selekcja/colours.h"
#include "selekcja/selekcja_state.h"
#include "selekcja/texts.h"

namespace {

void WriteIn(uint8_t colour, std::string_view text) {
  TextColor(colour);
  Write(text);
}

}  // namespace

void ShowUsage() {
  for (int i = 1; i <= UsageLineCount; ++i) WriteLn(UsageLines[i]);
}

void ShowBadName(std::string_view dataFileName) {
  Write(BadNameText);
  Write(Utf8ToMazovia(dataFileName));
  WriteLn(".");
  WriteLn();
}

void ShowCounts() {
  Write(TotalLabel);
  Write(long{Selekcja.Total});
  WriteLn();
  for (int k = 1; k <= KindCount; ++k) {
    Write(CountLabels[k]);
    Write(long{Selekcja.RecordCounts[k]});
    WriteLn();
  }
  WriteLn();
}

void ShowRecord(int32_t step, int kind, const std::string (&fields)[MaxFieldCount + 1]) {
  if (kind != 0) {
    const RecordKind& k = RecordKinds[kind];
    TextColor(Yellow);
    Write("  ");
    Write(long{step});
    Write(k.Heading);
    // Code is a single char with no terminating zero, hence the view of length 1.
    Write(std::string_view(&k.Code, 1));
    WriteLn("):");
    TextColor(LightGreen);
    for (int f = 1; f <= k.FieldCount; ++f) {
      Write(k.Labels[f]);
      WriteLn(fields[f]);
    }
    // Three goods lines take the room of four party lines.
    if (kind == GoodsKind) WriteLn();
  }
  // Both shapes come to six lines: heading, four fields and this one, or heading, three goods
  // fields, the extra line and this one.
  WriteLn();
}

void ShowKeyHelp(bool lastStep) {
  WriteIn(White, "  ");
  Write(HelpDelKey);
  WriteIn(LightGrey, HelpDelDoes);
  if (!lastStep) {
    WriteIn(White, HelpNextKeys);
    WriteIn(LightGrey, HelpNextDoes);
    WriteIn(White, HelpEscKey);
    WriteIn(LightGrey, HelpEscDoes);
  } else {
    WriteIn(White, HelpLastKeys);
    WriteIn(LightGrey, HelpLastDoes);
    WriteIn(LightRed, HelpLastRecord);
  }
  // Otherwise the white or red of the help would colour what is written next.
  TextColor(LightGrey);
}

void ShowStepEnd(bool lastStep, bool escPressed) {
  WriteLn();
  WriteLn();
  // Window mode ends every step with seven empty lines, the last included; otherwise a separator
  // appears only when another record will be shown, and after Esc none is.
  if (Selekcja.WindowMode) {
    // They scroll the record out of the window before the next one.
    for (int i = 0; i < 5; ++i) WriteLn();
  } else if (!lastStep && !escPressed) {
    WriteLn(SeparatorLine);
    WriteLn();
  }
}
