#include "selekcja/data_file.h"

#include "platform/dos.h"
#include "platform/rewrite.h"
#include "selekcja/selekcja_state.h"

std::optional<std::string> FindDataFile(std::string_view dataFileName) {
  if (dataFileName.empty() || !RegularFileExists(dataFileName)) return std::nullopt;
  return FindExisting(dataFileName);
}

void PutKeptRecordsInPlace() {
  // An existing backup of another letter case (SORTUJ's X.BAK) is the same file; a data
  // file that carries the backup name itself is replaced without a backup.
  ReplaceKeepingBackup(Selekcja.Rewrite, HostPathForWrite(BackupName(Selekcja.DataFileName, "bak")));
}
