/*
 * Replaces a data file by writing the new content to a temporary file beside it and renaming that
 * over the data name, which thus holds either the whole old content or the whole new one.
 * BeginRewrite settles the paths and creates the temporary file, the caller fills r.Temp,
 * FinishRewriteTemp syncs and closes it, and then one of the two Replace functions puts it in
 * place; AbandonRewrite drops it instead. Once the temporary file exists, a failed step closes and
 * deletes it before the run ends with the error.
 */
#include "platform/rewrite.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/dos.h"
#include "platform/sysio.h"
#include "platform/whole_file.h"

// Cuts after the first dot and keeps that dot, so the extension comes without one: "KLIENCI.DAT"
// and "BAK" give "KLIENCI.BAK".
std::string BackupName(std::string_view dataFileName, std::string_view extension) {
  const auto dot = dataFileName.find('.');
  std::string name(dot == std::string_view::npos ? dataFileName : dataFileName.substr(0, dot + 1));
  return name.append(extension);
}

std::string BackupHostPath(const std::string& backupName) {
  const auto cut = backupName.rfind('\\');
  if (cut == std::string::npos) return DosToHostPath(backupName).value_or(backupName);
  std::string dir = backupName.substr(0, cut);
  // A bare "C:" would mean the drive's current directory, so the backslash goes back on:
  // "C:\X.BAK" is looked up in "C:\".
  if (dir.empty() || dir.back() == ':') dir += '\\';
  const auto hostDir = FindExisting(dir);
  if (!hostDir) return DosToHostPath(backupName).value_or(backupName);
  return *hostDir + (hostDir->back() == '/' ? "" : "/") + backupName.substr(cut + 1);
}

namespace {

// Deletes the entries that differ from the name only in case, since a DOS name could lead to any
// of them; the exact name is left to KeepBackup. Directories stay, and a symbolic link goes
// itself, not its target.
void RemoveCaseVariants(const std::string& hostPath) {
  const std::string dir = DirectoryOf(hostPath);
  const std::string base = BaseOf(hostPath);
  DIR* d = opendir(dir.c_str());
  if (!d) return;
  while (dirent* e = readdir(d)) {
    if (base != e->d_name && EqualIgnoringAsciiCase(base, e->d_name)) {
      const std::string victim = dir + "/" + e->d_name;
      struct stat st;
      if (lstat(victim.c_str(), &st) == 0 && !S_ISDIR(st.st_mode)) SysUnlink(victim.c_str());
    }
  }
  closedir(d);
}

int CopyFile(const std::string& from, const std::string& to) {
  const int in = open(from.c_str(), O_RDONLY | O_CLOEXEC);
  if (in < 0) return DosErrorFromErrno(errno);
  // O_EXCL refuses an existing file, so KeepBackup has to remove the old backup first.
  const int out = SysOpen(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
  if (out < 0) {
    const int e = errno;
    close(in);
    return DosErrorFromErrno(e);
  }
  char buf[65536];
  int err = 0;
  for (;;) {
    ssize_t n = read(in, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) { err = DosErrorFromErrno(errno); break; }
    if (n == 0) break;
    if (const int e = WriteAllBytes(out, {buf, static_cast<std::size_t>(n)})) {
      err = DosErrorFromErrno(e);
      break;
    }
  }
  // The copy must be on the disk before the data name is given to the new content; a partial copy
  // is deleted below.
  if (!err && SysFsync(out) != 0) err = DosErrorFromErrno(errno);
  close(in);
  if (close(out) != 0 && !err) err = DosErrorFromErrno(errno);
  if (err) SysUnlink(to.c_str());
  return err;
}

// The same directory means the same file system, which rename needs.
std::string TempBeside(const std::string& dataHostPath) {
  const auto slash = dataHostPath.rfind('/');
  std::string temp = slash == std::string::npos ? std::string() : dataHostPath.substr(0, slash + 1);
  return temp.append(RewriteTempName);
}

// A step of the rewrite failed: what it wrote goes, and the run ends with the report.
[[noreturn]] void FailRewrite(DataRewrite& r, int err, const std::string& fileName) {
  CloseTextWriter(r.Temp);
  SysUnlink(r.TempHostPath.c_str());
  RunTimeError(err, fileName);
}

// The old content under the backup name, while the data name still holds it.
int KeepBackup(const DataRewrite& r, const std::string& backupHostPath) {
  RemoveCaseVariants(backupHostPath);
  if (SysUnlink(backupHostPath.c_str()) != 0 && errno != ENOENT) return DosErrorFromErrno(errno);
  // A hard link costs no copying, and the later rename moves only the data name, so the backup
  // keeps the old content. Where links can't be made, the content is copied.
  if (SysLink(r.DataHostPath.c_str(), backupHostPath.c_str()) == 0) return DosOk;
  const int e = errno;
  if (e == EPERM || e == EXDEV || e == EOPNOTSUPP || e == EMLINK) return CopyFile(r.DataHostPath, backupHostPath);
  return DosErrorFromErrno(e);
}

// The temporary file takes the data name with the access rights the user gave the data
// file, and the directory is synced. Returns a DOS error and the file it concerns.
int PutTempInPlace(const DataRewrite& r, std::string& failedFile) {
  struct stat old;
  if (stat(r.DataHostPath.c_str(), &old) == 0) chmod(r.TempHostPath.c_str(), old.st_mode & 07777);
  if (SysRename(r.TempHostPath.c_str(), r.DataHostPath.c_str()) != 0) {
    failedFile = r.DataHostPath;
    return DosErrorFromErrno(errno);
  }
  // Set before the sync so that its failure names the directory; by then the data name already
  // holds the new content.
  failedFile = DirectoryOf(r.DataHostPath);
  return SyncDirectory(failedFile);
}

}  // namespace

void BeginRewrite(DataRewrite& r, const std::string& dataHostPath) {
  r.DataHostPath = FileTheNameLeadsTo(dataHostPath);
  r.TempHostPath = TempBeside(r.DataHostPath);
  // Renaming needs rights only to the directory and would replace a write-protected file, so the
  // file's own rights are checked here. A data file that doesn't exist yet is accepted.
  if (access(r.DataHostPath.c_str(), W_OK) != 0 && errno != ENOENT) RunTimeError(DosAccessDenied, r.DataHostPath);
  if (SameDosEntry(r.TempHostPath, r.DataHostPath)) RunTimeError(DosAccessDenied, r.TempHostPath);
  if (int err = CreateTextWriterFresh(r.Temp, r.TempHostPath)) RunTimeError(err, r.TempHostPath);
}

void CheckRewrite(DataRewrite& r) {
  if (r.Temp.Error) FailRewrite(r, r.Temp.Error, r.TempHostPath);
}

void FinishRewriteTemp(DataRewrite& r) {
  int err = SyncTextWriter(r.Temp);
  // Closed even when the sync failed; the earlier error is the one reported.
  const int closeErr = CloseTextWriter(r.Temp);
  if (!err) err = closeErr;
  if (err) FailRewrite(r, err, r.TempHostPath);
}

void AbandonRewrite(DataRewrite& r) {
  CloseTextWriter(r.Temp);
  SysUnlink(r.TempHostPath.c_str());
}

void ReplaceWithoutBackup(DataRewrite& r) {
  std::string failedFile;
  if (int err = PutTempInPlace(r, failedFile)) FailRewrite(r, err, failedFile);
}

void ReplaceKeepingBackup(DataRewrite& r, const std::string& backupHostPath) {
  // KeepBackup starts by deleting the backup name, which here would be the data file itself.
  if (SameDosEntry(backupHostPath, r.DataHostPath)) return ReplaceWithoutBackup(r);
  if (int err = KeepBackup(r, backupHostPath)) FailRewrite(r, err, backupHostPath);
  std::string failedFile;
  int err = PutTempInPlace(r, failedFile);
  // A backup in a directory of its own is made to last as well.
  const std::string backupDir = DirectoryOf(backupHostPath);
  // PutTempInPlace has already synced the data file's directory, so a backup in the same one needs
  // no second sync.
  if (!err && !SameDirectory(backupDir, DirectoryOf(r.DataHostPath))) {
    failedFile = backupDir;
    err = SyncDirectory(backupDir);
  }
  if (err) FailRewrite(r, err, failedFile);
}
