#include "selekcja/selection.h"

#include "platform/dos.h"
#include "platform/keyboard.h"
#include "platform/keys.h"
#include "platform/rewrite.h"
#include "platform/textfile.h"
#include "selekcja/data_file.h"
#include "selekcja/record_display.h"
#include "selekcja/selekcja_state.h"

namespace {

// The data file is untouched by a failed run; a half-written copy is of no use to anyone.
void CheckRead(TextReader& in) {
  if (!in.Error) return;
  AbandonRewrite(Selekcja.Rewrite);
  RunTimeError(in.Error, Selekcja.DataFileName);
}

void CountRecords(TextReader& in) {
  std::string line;
  while (!TextEof(in)) {
    ReadTextLine(in, line);
    if (int kind = KindOfLine(line)) ++Selekcja.RecordCounts[kind];
  }
  CheckRead(in);
  for (int k = 1; k <= KindCount; ++k) Selekcja.Total += Selekcja.RecordCounts[k];
}

// The next record from where the reader stands: its kind (0 when the file ended first)
// and its fields, cut to 100 characters. Lines passed over are dropped.
int ReadNextRecord(TextReader& in, std::string (&fields)[MaxFieldCount + 1]) {
  std::string line;
  int kind = 0;
  while (kind == 0 && !TextEof(in)) {
    ReadTextLine(in, line);
    kind = KindOfLine(line);
  }
  if (kind != 0)
    for (int f = 1; f <= RecordKinds[kind].FieldCount; ++f) ReadTextLine(in, fields[f], MaxFieldLength);
  CheckRead(in);
  return kind;
}

void WriteRecord(int kind, const std::string (&fields)[MaxFieldCount + 1]) {
  TextWriter& out = Selekcja.Rewrite.Temp;
  WriteTextLine(out, std::string_view(&RecordKinds[kind].Code, 1));
  for (int f = 1; f <= RecordKinds[kind].FieldCount; ++f) WriteTextLine(out, fields[f]);
  CheckRewrite(Selekcja.Rewrite);
}

void CopyRest(TextReader& in) {
  std::string line;
  while (!TextEof(in)) {
    ReadTextLine(in, line);
    WriteTextLine(Selekcja.Rewrite.Temp, line);
  }
  CheckRead(in);
  CheckRewrite(Selekcja.Rewrite);
}

void SelectRecords(TextReader& in) {
  std::string fields[MaxFieldCount + 1];
  for (int32_t step = 1; step <= Selekcja.Total; ++step) {
    const bool last = step == Selekcja.Total;
    const int kind = ReadNextRecord(in, fields);
    ShowRecord(step, kind, fields);
    ShowKeyHelp(last);
    const uint8_t key = ReadKeyCode();
    ShowStepEnd(last, key == KeyEsc);
    if (key == KeyDel) continue;  // the plain letter "S" has Del's code and deletes too
    if (kind != 0) WriteRecord(kind, fields);
    if (key == KeyEsc) {
      CopyRest(in);
      return;
    }
  }
}

}  // namespace

bool RunSelection() {
  std::optional<std::string> found = FindDataFile(Selekcja.DataFileName);
  if (!found) {
    ShowBadName(Selekcja.DataFileName);
    return false;
  }
  Selekcja.DataHostPath = FileTheNameLeadsTo(*found);
  // Held to the end: VELTRAX's append or another tool must not slip in between the
  // reading and the replacement.
  if (int err = LockForRewrite(Selekcja.Lock, Selekcja.DataHostPath))
    RunTimeError(err, DirectoryOf(Selekcja.DataHostPath));

  TextReader in;
  if (int err = OpenTextReader(in, Selekcja.DataHostPath)) RunTimeError(err, Selekcja.DataFileName);
  // Before a single record is shown: a file that can't be rewritten is refused before
  // the user has chosen anything.
  BeginRewrite(Selekcja.Rewrite, Selekcja.DataHostPath);

  CountRecords(in);
  if (!Selekcja.WindowMode) ShowCounts();
  if (Selekcja.Total == 0) {
    CloseTextReader(in);
    AbandonRewrite(Selekcja.Rewrite);
    return false;
  }
  if (int err = RewindTextReader(in)) {
    AbandonRewrite(Selekcja.Rewrite);
    RunTimeError(err, Selekcja.DataFileName);
  }
  SelectRecords(in);
  CloseTextReader(in);
  // The kept records reach the disk before anything is renamed.
  FinishRewriteTemp(Selekcja.Rewrite);
  return true;
}
