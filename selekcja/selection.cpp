#include "selekcja/selection.h"

#include "platform/dos.h"
#include "platform/keyboard.h"
#include "platform/keys.h"
#include "platform/rewrite.h"
#include "platform/sysio.h"
#include "platform/textfile.h"
#include "selekcja/data_file.h"
#include "selekcja/record_display.h"
#include "selekcja/run_end.h"
#include "selekcja/selekcja_state.h"

namespace {

struct SelectionFiles {
  TextReader In;
  TextWriter Out;
};

void CheckRead(TextReader& in) {
  if (in.Error) EndWithRunTimeError(in.Error, Selekcja.DataFileName);
}

void CheckWrite(TextWriter& out) {
  if (int err = out.Error) {
    // The data file is untouched; a half-written copy is of no use to anyone.
    CloseTextWriter(out);
    SysUnlink(TempFileName);
    EndWithRunTimeError(err, TempFileName);
  }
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

void WriteRecord(TextWriter& out, int kind, const std::string (&fields)[MaxFieldCount + 1]) {
  WriteTextLine(out, std::string_view(&RecordKinds[kind].Code, 1));
  for (int f = 1; f <= RecordKinds[kind].FieldCount; ++f) WriteTextLine(out, fields[f]);
  CheckWrite(out);
}

void CopyRest(TextReader& in, TextWriter& out) {
  std::string line;
  while (!TextEof(in)) {
    ReadTextLine(in, line);
    WriteTextLine(out, line);
  }
  CheckRead(in);
  CheckWrite(out);
}

void SelectRecords(SelectionFiles& files) {
  std::string fields[MaxFieldCount + 1];
  for (int32_t step = 1; step <= Selekcja.Total; ++step) {
    const bool last = step == Selekcja.Total;
    const int kind = ReadNextRecord(files.In, fields);
    ShowRecord(step, kind, fields);
    ShowKeyHelp(last);
    const uint8_t key = ReadKeyCode();
    ShowStepEnd(last, key == KeyEsc);
    if (key == KeyDel) continue;  // the plain letter "S" has Del's code and deletes too
    if (kind != 0) WriteRecord(files.Out, kind, fields);
    if (key == KeyEsc) {
      CopyRest(files.In, files.Out);
      return;
    }
  }
}

// The kept records reach the disk before anything is renamed.
void FinishTempFile(TextWriter& out) {
  int err = SyncTextWriter(out);
  int closeErr = CloseTextWriter(out);
  if (!err) err = closeErr;
  if (err) {
    out.Error = err;
    CheckWrite(out);
  }
}

}  // namespace

bool RunSelection() {
  std::optional<std::string> found = FindDataFile(Selekcja.DataFileName);
  if (!found) {
    ShowBadName(Selekcja.DataFileName);
    return false;
  }
  Selekcja.DataHostPath = *found;
  // Held to the end: VELTRAX's append or another tool must not slip in between the
  // reading and the replacement.
  if (int err = LockForRewrite(Selekcja.Lock, Selekcja.DataHostPath))
    EndWithRunTimeError(err, DirectoryOf(Selekcja.DataHostPath));

  SelectionFiles files;
  if (int err = OpenTextReader(files.In, Selekcja.DataHostPath))
    EndWithRunTimeError(err, Selekcja.DataFileName);
  // A stale entry of that name, a planted link included, is replaced, never followed; a
  // data file that is itself that entry is refused rather than emptied.
  if (int err = CreateRewriteTemp(files.Out, TempFileName, Selekcja.DataHostPath))
    EndWithRunTimeError(err, TempFileName);

  CountRecords(files.In);
  if (!Selekcja.WindowMode) ShowCounts();
  if (Selekcja.Total == 0) {
    CloseTextReader(files.In);
    CloseTextWriter(files.Out);
    SysUnlink(TempFileName);
    return false;
  }
  if (int err = RewindTextReader(files.In)) EndWithRunTimeError(err, Selekcja.DataFileName);
  SelectRecords(files);
  CloseTextReader(files.In);
  FinishTempFile(files.Out);
  return true;
}
