/*
 * Writes a rewrite to the temporary file, syncs and closes it, and only then swaps it in for the
 * data file. Sortuj.DataHostPath and Sortuj.DataFileName must be set beforehand, as they give the
 * target and the backup name. An error code from a step goes to RunTimeError with the name of the
 * file concerned.
 */
#include "sortuj/replace_data_file.h"

#include "platform/codepage.h"
#include "platform/dos.h"
#include "platform/rewrite.h"
#include "platform/sysio.h"
#include "platform/textfile.h"
#include "sortuj/sortuj_state.h"

namespace {

// The backup gets the name the tool gives it, in the data file's directory as it
// exists (whatever the letter case of its path).
std::string BackupHostPath(const std::string& backupName) {
  auto cut = backupName.rfind('\\');
  if (cut == std::string::npos) return DosToHostPath(backupName).value_or(backupName);
  std::string dir = backupName.substr(0, cut);
  // "C:\WORK.BAK" is cut to "C:", which gets its backslash back to mean the root directory; an
  // empty part becomes "\" likewise.
  if (dir.empty() || dir.back() == ':') dir += '\\';
  std::string base = backupName.substr(cut + 1);
  auto hostDir = FindExisting(dir);
  if (!hostDir) return DosToHostPath(backupName).value_or(backupName);
  return *hostDir + (hostDir->back() == '/' ? "" : "/") + base;
}

}  // namespace

std::string BackupName(std::string_view dataFileName) {
  auto dot = dataFileName.find('.');
  std::string name(dot == std::string_view::npos ? dataFileName : dataFileName.substr(0, dot + 1));
  return name + "BAK";
}

void CreateTempFile(TextWriter& w) {
  int err = CreateRewriteTemp(w, TempFileName, Sortuj.DataHostPath);
  if (err) RunTimeError(err, TempFileName);
}

void FinishTempFile(TextWriter& w) {
  int err = SyncTextWriter(w);
  // Closed even when the sync failed; the sync error, being the first, is the one reported.
  int closeErr = CloseTextWriter(w);
  if (!err) err = closeErr;
  if (err) {
    // Removed before the report, because the report ends the run.
    SysUnlink(TempFileName);
    RunTimeError(err, TempFileName);
  }
}

void ReplaceDataFile() {
  std::string backup = BackupHostPath(BackupName(Sortuj.DataFileName));
  std::string failed;
  int err = ReplaceKeepingBackup(TempFileName, Sortuj.DataHostPath, backup, failed);
  if (err) RunTimeError(err, failed);
}

void RewriteDataFile(const DataLines& content) {
  TextWriter w;
  CreateTempFile(w);
  WriteDataLines(w, content);
  FinishTempFile(w);
  ReplaceDataFile();
}
