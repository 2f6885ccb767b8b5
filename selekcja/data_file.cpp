#include "selekcja/data_file.h"

#include "platform/codepage.h"
#include "platform/dos.h"
#include "platform/rewrite.h"
#include "selekcja/run_end.h"
#include "selekcja/selekcja_state.h"

std::string BackupFileName(std::string_view dataFileName) {
  std::size_t dot = dataFileName.find('.');
  std::string name(dataFileName.substr(0, dot == std::string_view::npos ? dot : dot + 1));
  return name + "bak";
}

std::optional<std::string> FindDataFile(std::string_view dataFileName) {
  if (dataFileName.empty() || !RegularFileExists(dataFileName)) return std::nullopt;
  return FindExisting(dataFileName);
}

void PutKeptRecordsInPlace() {
  const std::string backupName = BackupFileName(Selekcja.DataFileName);
  std::string failedFile;
  // An existing backup of another letter case (SORTUJ's X.BAK) is the same file; a data
  // file that carries the backup name itself is replaced without a backup.
  const int err = ReplaceKeepingBackup(TempFileName, Selekcja.DataHostPath,
                                       HostPathForWrite(backupName), failedFile);
  if (err) EndWithRunTimeError(err, failedFile);
}
