#include "platform/new_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "platform/dos.h"
#include "platform/rewrite.h"
#include "platform/sysio.h"

namespace {

int WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = SysWrite(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return n < 0 ? DosErrorFromErrno(errno) : DosDiskWriteError;
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return 0;
}

// The content in a fresh temporary file of the directory, synced.
int WriteTemp(const std::string& dir, std::string_view bytes, std::string& tempPath) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    tempPath = dir + "/.new-" + std::to_string(getpid()) + "-" + std::to_string(attempt) + ".tmp";
    const int fd = SysOpen(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0 && errno == EEXIST) continue;
    if (fd < 0) return DosErrorFromErrno(errno);
    int err = WriteAll(fd, bytes);
    if (!err && SysFsync(fd) != 0) err = DosErrorFromErrno(errno);
    if (close(fd) != 0 && !err) err = DosErrorFromErrno(errno);
    if (err) SysUnlink(tempPath.c_str());
    return err;
  }
  return DosAccessDenied;
}

}  // namespace

int WriteNewFile(const std::string& dirHostPath, const std::string& stem, const std::string& ext,
                 std::string_view bytes, std::string& finalPath) {
  std::string tempPath;
  int err = WriteTemp(dirHostPath, bytes, tempPath);
  if (err) return err;
  err = DosAccessDenied;
  for (int n = 1; n <= 9999; ++n) {
    finalPath = dirHostPath + "/" + stem + (n == 1 ? "" : "_" + std::to_string(n)) + ext;
    if (SysLink(tempPath.c_str(), finalPath.c_str()) == 0) {
      err = 0;
      break;
    }
    if (errno == EPERM || errno == EOPNOTSUPP) {
      // A file system without hard links (a FAT stick): the name is taken exclusively
      // and the content written under it.
      const int fd = SysOpen(finalPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
      if (fd < 0 && errno == EEXIST) continue;
      if (fd < 0) {
        err = DosErrorFromErrno(errno);
        break;
      }
      err = WriteAll(fd, bytes);
      if (!err && SysFsync(fd) != 0) err = DosErrorFromErrno(errno);
      if (close(fd) != 0 && !err) err = DosErrorFromErrno(errno);
      if (err) SysUnlink(finalPath.c_str());
      break;
    }
    if (errno != EEXIST) {
      err = DosErrorFromErrno(errno);
      break;
    }
  }
  SysUnlink(tempPath.c_str());
  if (!err) err = SyncDirectory(dirHostPath);
  return err;
}
