// Rewriting a data file through a temporary file, safely: at no moment is the data
// file missing or half-written, whatever is killed or fails, and two programs never
// rewrite (or append to) one directory's files at once.
#pragma once
#include <string>

#include "platform/textfile.h"

// One lock per directory (an flock on the directory itself, so no lock file is left
// behind). Lock() waits while another program holds it.
struct DirectoryLock {
  int Fds[2] = {-1, -1};
};

// Locks the directory of the file and, when it is another one, the current directory
// too (where the temporary file lives). Returns a DOS error, 0 on success.
int LockForRewrite(DirectoryLock& lock, const std::string& dataHostPath);
// Locks only the directory of the file (for an append).
int LockForAppend(DirectoryLock& lock, const std::string& dataHostPath);
void Unlock(DirectoryLock& lock);

// Directory part of a host path ("." when it has none).
std::string DirectoryOf(const std::string& hostPath);

// Two host paths naming one directory entry as DOS saw it: the same directory and names
// that differ at most in ASCII letter case.
bool SameDosEntry(const std::string& a, const std::string& b);

// Creates the temporary file of a rewrite (CreateTextWriterFresh). A data file that is
// itself that file would be emptied by its own rewrite: it is refused (access denied).
int CreateRewriteTemp(TextWriter& w, const std::string& tempHostPath, const std::string& dataHostPath);

// Syncs a directory so that renames in it survive a crash.
int SyncDirectory(const std::string& dirHostPath);

// Puts the finished, synced temporary file in place of the data file and keeps the old
// content under backupHostPath: the backup is made by a hard link (a copy where links
// are not supported) while the data name still holds the old file, then the temporary
// file takes the data name by an atomic rename. Entries whose names differ from the
// backup name only in ASCII case are removed, so one backup remains. Returns a DOS
// error and the file it concerns.
int ReplaceKeepingBackup(const std::string& tempHostPath, const std::string& dataHostPath,
                         const std::string& backupHostPath, std::string& failedFile);

// When the backup name is the data file's own (to DOS: the same directory and a name of
// another letter case at most), there is nowhere to keep the old content: the new
// content then replaces it without a backup instead of erasing it first.
//
// The same without a backup: the temporary file takes the data name atomically.
int ReplaceWithoutBackup(const std::string& tempHostPath, const std::string& dataHostPath,
                         std::string& failedFile);
