#include "platform/rewrite.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/dos.h"
#include "platform/sysio.h"

std::string DirectoryOf(const std::string& hostPath) {
  auto slash = hostPath.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return hostPath.substr(0, slash);
}

namespace {

int LockDirectory(const std::string& dir, int& fd) {
  fd = open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return DosErrorFromErrno(errno);
  while (flock(fd, LOCK_EX) != 0) {
    if (errno == EINTR) continue;
    int e = errno;
    close(fd);
    fd = -1;
    return DosErrorFromErrno(e);
  }
  return DosOk;
}

bool SameDirectory(const std::string& a, const std::string& b) {
  struct stat sa, sb;
  if (stat(a.c_str(), &sa) != 0 || stat(b.c_str(), &sb) != 0) return a == b;
  return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

ino_t InodeOf(const std::string& dir) {
  struct stat st;
  return stat(dir.c_str(), &st) == 0 ? st.st_ino : 0;
}

bool EqualIgnoringAsciiCase(const std::string& a, const char* b) {
  std::size_t n = std::strlen(b);
  if (a.size() != n) return false;
  for (std::size_t i = 0; i < n; ++i) {
    char x = a[i], y = b[i];
    if (x >= 'a' && x <= 'z') x = static_cast<char>(x - 'a' + 'A');
    if (y >= 'a' && y <= 'z') y = static_cast<char>(y - 'a' + 'A');
    if (x != y) return false;
  }
  return true;
}

std::string BaseOf(const std::string& hostPath) {
  auto slash = hostPath.rfind('/');
  return slash == std::string::npos ? hostPath : hostPath.substr(slash + 1);
}

void RemoveCaseVariants(const std::string& hostPath) {
  std::string dir = DirectoryOf(hostPath);
  std::string base = BaseOf(hostPath);
  DIR* d = opendir(dir.c_str());
  if (!d) return;
  while (dirent* e = readdir(d)) {
    if (base != e->d_name && EqualIgnoringAsciiCase(base, e->d_name)) {
      std::string victim = dir + "/" + e->d_name;
      struct stat st;
      if (lstat(victim.c_str(), &st) == 0 && !S_ISDIR(st.st_mode)) SysUnlink(victim.c_str());
    }
  }
  closedir(d);
}

int CopyFile(const std::string& from, const std::string& to) {
  int in = open(from.c_str(), O_RDONLY | O_CLOEXEC);
  if (in < 0) return DosErrorFromErrno(errno);
  int out = SysOpen(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
  if (out < 0) {
    int e = errno;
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
    ssize_t done = 0;
    while (done < n) {
      ssize_t w = SysWrite(out, buf + done, static_cast<std::size_t>(n - done));
      if (w < 0 && errno == EINTR) continue;
      if (w <= 0) { err = DosErrorFromErrno(w < 0 ? errno : ENOSPC); break; }
      done += w;
    }
    if (err) break;
  }
  if (!err && SysFsync(out) != 0) err = DosErrorFromErrno(errno);
  close(in);
  close(out);
  if (err) SysUnlink(to.c_str());
  return err;
}

}  // namespace

int LockForAppend(DirectoryLock& lock, const std::string& dataHostPath) {
  return LockDirectory(DirectoryOf(dataHostPath), lock.Fds[0]);
}

int LockForRewrite(DirectoryLock& lock, const std::string& dataHostPath) {
  std::string dataDir = DirectoryOf(dataHostPath);
  if (SameDirectory(dataDir, ".")) return LockDirectory(dataDir, lock.Fds[0]);
  // Always in the same order, so that two programs never wait for each other.
  std::string first = dataDir, second = ".";
  if (InodeOf(second) < InodeOf(first)) std::swap(first, second);
  int err = LockDirectory(first, lock.Fds[0]);
  if (err) return err;
  err = LockDirectory(second, lock.Fds[1]);
  if (err) Unlock(lock);
  return err;
}

void Unlock(DirectoryLock& lock) {
  for (int& fd : lock.Fds) {
    if (fd >= 0) close(fd);  // closing drops the flock
    fd = -1;
  }
}

int SyncDirectory(const std::string& dirHostPath) {
  int fd = open(dirHostPath.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return DosErrorFromErrno(errno);
  int err = SysFsync(fd) != 0 ? DosErrorFromErrno(errno) : DosOk;
  close(fd);
  return err;
}

bool SameDosEntry(const std::string& a, const std::string& b) {
  return EqualIgnoringAsciiCase(BaseOf(a), BaseOf(b).c_str()) &&
         SameDirectory(DirectoryOf(a), DirectoryOf(b));
}

int CreateRewriteTemp(TextWriter& w, const std::string& tempHostPath, const std::string& dataHostPath) {
  if (SameDosEntry(tempHostPath, dataHostPath)) return DosAccessDenied;
  return CreateTextWriterFresh(w, tempHostPath);
}

int ReplaceKeepingBackup(const std::string& tempHostPath, const std::string& dataHostPath,
                         const std::string& backupHostPath, std::string& failedFile) {
  if (SameDosEntry(backupHostPath, dataHostPath))
    return ReplaceWithoutBackup(tempHostPath, dataHostPath, failedFile);
  RemoveCaseVariants(backupHostPath);
  if (SysUnlink(backupHostPath.c_str()) != 0 && errno != ENOENT) {
    failedFile = backupHostPath;
    return DosErrorFromErrno(errno);
  }
  if (SysLink(dataHostPath.c_str(), backupHostPath.c_str()) != 0) {
    int e = errno;
    if (e == EPERM || e == EXDEV || e == EOPNOTSUPP || e == EMLINK) {
      int err = CopyFile(dataHostPath, backupHostPath);
      if (err) {
        failedFile = backupHostPath;
        return err;
      }
    } else {
      failedFile = backupHostPath;
      return DosErrorFromErrno(e);
    }
  }
  return ReplaceWithoutBackup(tempHostPath, dataHostPath, failedFile);
}

int ReplaceWithoutBackup(const std::string& tempHostPath, const std::string& dataHostPath,
                         std::string& failedFile) {
  // The new content keeps the access rights the user gave the data file.
  struct stat old;
  if (stat(dataHostPath.c_str(), &old) == 0) chmod(tempHostPath.c_str(), old.st_mode & 07777);
  if (SysRename(tempHostPath.c_str(), dataHostPath.c_str()) != 0) {
    failedFile = dataHostPath;
    return DosErrorFromErrno(errno);
  }
  std::string dir = DirectoryOf(dataHostPath);
  int err = SyncDirectory(dir);
  if (!err && !SameDirectory(dir, DirectoryOf(tempHostPath))) err = SyncDirectory(DirectoryOf(tempHostPath));
  if (err) failedFile = dir;
  return err;
}
