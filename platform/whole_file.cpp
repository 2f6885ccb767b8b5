/*
 * Carries whole byte strings between memory and files, with failures returned as errno values. The
 * writers build on one another: a replacement asks for a temporary file, which tries name after
 * name through the synced write, which in turn loops until every byte is taken. No state is kept
 * between calls, and a failed step removes the file it made before returning.
 */
#include "platform/whole_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/host_paths.h"
#include "platform/sysio.h"

int ReadFileBytes(const std::string& hostPath, std::string& bytes) {
  bytes.clear();
  const int fd = open(hostPath.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return errno;
  struct stat st;
  // The size only reserves room: the loop reads until read returns 0, so a file that has grown
  // since, or isn't a regular one, is still taken to its end.
  if (fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) bytes.reserve(static_cast<std::size_t>(st.st_size));
  char buf[65536];
  int err = 0;
  for (;;) {
    const ssize_t n = read(fd, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    // What was read before the failure stays in `bytes`, so a caller must look at the result
    // first.
    if (n < 0) err = errno;
    if (n <= 0) break;
    bytes.append(buf, static_cast<std::size_t>(n));
  }
  close(fd);
  return err;
}

int WriteAllBytes(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = SysWrite(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return errno;
    // A write that takes nothing would keep this loop turning forever, so it counts as a full
    // disk.
    if (n == 0) return ENOSPC;
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return 0;
}

int WriteSyncedFile(const std::string& path, std::string_view bytes, unsigned mode) {
  const int fd = SysOpen(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
  if (fd < 0) return errno;
  int err = WriteAllBytes(fd, bytes);
  if (!err && SysFsync(fd) != 0) err = errno;
  // The first error is kept, but a failing close alone also makes the write a failure.
  if (close(fd) != 0 && !err) err = errno;
  if (err) SysUnlink(path.c_str());
  return err;
}

int WriteSyncedTemp(const std::string& prefix, std::string_view bytes, std::string& tempPath) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    tempPath = prefix + std::to_string(getpid()) + "-" + std::to_string(attempt) + ".tmp";
    const int err = WriteSyncedFile(tempPath, bytes, 0666);
    // Only a taken name leads to another attempt: process 812 tries "812-0.tmp" after the prefix,
    // then "812-1.tmp", up to 99.
    if (err != EEXIST) return err;
  }
  return EEXIST;
}

int ReplaceFileBytes(const std::string& hostPath, std::string_view bytes) {
  const auto slash = hostPath.rfind('/');
  // "d/x.dat" gives nameAt 2 and the prefix "d/.x.dat."; the temporary file must share the
  // directory because a rename can't cross file systems.
  const std::size_t nameAt = slash == std::string::npos ? 0 : slash + 1;
  std::string tempPath;
  if (const int err = WriteSyncedTemp(hostPath.substr(0, nameAt) + "." + hostPath.substr(nameAt) + ".", bytes, tempPath))
    return err;
  struct stat old;
  // Done before the rename, so the new content takes the name with the old rights already set.
  if (stat(hostPath.c_str(), &old) == 0 && S_ISREG(old.st_mode)) chmod(tempPath.c_str(), old.st_mode & 07777);
  if (SysRename(tempPath.c_str(), hostPath.c_str()) != 0) {
    // Saved first, since the unlink may change errno.
    const int err = errno;
    SysUnlink(tempPath.c_str());
    return err;
  }
  // The new content is whole under its name by now; a directory that can't be synced
  // only risks the old content coming back after a crash, never a half-written file.
  SyncDirectory(DirectoryOf(hostPath));
  return 0;
}

bool SameFile(const std::string& a, const std::string& b) {
  struct stat sa, sb;
  return stat(a.c_str(), &sa) == 0 && stat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

std::string FileErrorText(int err) {
  switch (err) {
    case ENOENT: return "nie ma takiego pliku ani katalogu";
    case ENOTDIR: return "w ścieżce stoi plik zamiast katalogu";
    case EACCES: case EPERM: return "brak uprawnień";
    case EISDIR: return "to jest katalog";
    case ENOSPC: case EDQUOT: return "brak miejsca na dysku";
    case EFBIG: return "plik przekracza dozwolony rozmiar";
    case EROFS: return "dysk tylko do odczytu";
    case EIO: return "błąd wejścia-wyjścia";
    default: return std::strerror(err);
  }
}
