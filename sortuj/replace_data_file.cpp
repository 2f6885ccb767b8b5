#include "sortuj/replace_data_file.h"

#include <sys/stat.h>

#include "platform/codepage.h"
#include "platform/dos.h"
#include "platform/rewrite.h"
#include "platform/sysio.h"
#include "platform/textfile.h"
#include "sortuj/sortuj_state.h"

namespace {

std::string BaseOf(const std::string& hostPath) {
  auto slash = hostPath.rfind('/');
  return slash == std::string::npos ? hostPath : hostPath.substr(slash + 1);
}

// Two names of one directory entry as DOS saw them: the same directory, and names that
// differ at most in ASCII letter case.
bool SameEntry(const std::string& a, const std::string& b) {
  if (UpperAscii(BaseOf(a)) != UpperAscii(BaseOf(b))) return false;
  struct stat da, db;
  if (stat(DirectoryOf(a).c_str(), &da) != 0 || stat(DirectoryOf(b).c_str(), &db) != 0) return false;
  return da.st_dev == db.st_dev && da.st_ino == db.st_ino;
}

// The backup gets the name the tool gives it, in the data file's directory as it
// exists (whatever the letter case of its path).
std::string BackupHostPath(const std::string& backupName) {
  auto cut = backupName.rfind('\\');
  if (cut == std::string::npos) return DosToHostPath(backupName).value_or(backupName);
  std::string dir = backupName.substr(0, cut);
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
  // A data file that is itself named "@#$.@#$" would be emptied by its own rewrite.
  if (SameEntry(Sortuj.DataHostPath, TempFileName)) RunTimeError(DosAccessDenied, TempFileName);
  int err = CreateTextWriterFresh(w, TempFileName);
  if (err) RunTimeError(err, TempFileName);
}

void FinishTempFile(TextWriter& w) {
  int err = SyncTextWriter(w);
  int closeErr = CloseTextWriter(w);
  if (!err) err = closeErr;
  if (err) {
    SysUnlink(TempFileName);
    RunTimeError(err, TempFileName);
  }
}

void ReplaceDataFile() {
  std::string backup = BackupHostPath(BackupName(Sortuj.DataFileName));
  std::string failed;
  // When the backup name is the data file's own, there is nowhere to keep the old
  // version: the new one replaces it without a backup instead of erasing it first.
  int err = SameEntry(backup, Sortuj.DataHostPath)
                ? ReplaceWithoutBackup(TempFileName, Sortuj.DataHostPath, failed)
                : ReplaceKeepingBackup(TempFileName, Sortuj.DataHostPath, backup, failed);
  if (err) RunTimeError(err, failed);
}

void RewriteDataFile(const DataLines& content) {
  TextWriter w;
  CreateTempFile(w);
  WriteDataLines(w, content);
  FinishTempFile(w);
  ReplaceDataFile();
}
