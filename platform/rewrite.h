// Rewriting a data file through a temporary file, safely: at no moment is the data
// file missing or half-written, whatever is killed or fails, and two programs never
// rewrite (or append to) one directory's files at once.
#pragma once
#include <string>
#include <string_view>

#include "platform/directory_lock.h"
#include "platform/host_paths.h"
#include "platform/textfile.h"

// The backup name the tools give a data file: its name up to and including its first
// ".", then the extension; the whole name and the extension when it has no ".".
std::string BackupName(std::string_view dataFileName, std::string_view extension);
// Where a backup of that (DOS) name goes: into its directory as it exists, whatever the
// letter case of the path, under the name as given.
std::string BackupHostPath(const std::string& backupName);

// The name of every rewrite's temporary file.
inline constexpr std::string_view RewriteTempName = "@#$.@#$";

// One rewrite of a data file. The new content goes to the temporary file beside the data
// file, on its file system, so that it can take the data name by an atomic rename. Every
// step ends the program with the run-time error report when it fails, and a failed
// rewrite takes its temporary file with it; the data file is then as it was.
struct DataRewrite {
  std::string DataHostPath;  // the file the data name leads to
  std::string TempHostPath;
  TextWriter Temp;
};

// Begins a rewrite of the file the name leads to. A file the user may not write is
// refused (access denied), as DOS refused to change a read-only file; the temporary file
// is created fresh, never through a link planted under its name, and a data file that is
// itself that file is refused rather than emptied.
void BeginRewrite(DataRewrite& r, const std::string& dataHostPath);
// Ends the run when a write so far has failed (for a tool that goes on asking the user
// while it writes).
void CheckRewrite(DataRewrite& r);
// The temporary file flushed, synced to the disk and closed.
void FinishRewriteTemp(DataRewrite& r);
// Nothing is to take the data file's place after all: the temporary file goes.
void AbandonRewrite(DataRewrite& r);

// Put the finished temporary file in place of the data file. Keeping a backup, the old
// content is linked (or, where links are not supported, copied) to the backup name
// while the data name still holds it, and entries whose names differ from the backup's
// only in ASCII case are removed, so that one backup remains. When the backup name is
// the data file's own (to DOS the same entry), there is nowhere to keep the old content:
// it is then replaced without a backup rather than erased first.
void ReplaceKeepingBackup(DataRewrite& r, const std::string& backupHostPath);
void ReplaceWithoutBackup(DataRewrite& r);
