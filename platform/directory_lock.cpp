/*
 * Keeps programs out of each other's way with an exclusive flock on a descriptor of the directory
 * itself. Both lock functions work on the directory of the file the name leads to; the descriptors
 * stay in the DirectoryLock until Unlock closes them.
 */
#include "platform/directory_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "platform/dos.h"
#include "platform/host_paths.h"

namespace {

int LockDirectory(const std::string& dir, int& fd) {
  fd = open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return DosErrorFromErrno(errno);
  while (flock(fd, LOCK_EX) != 0) {
    if (errno == EINTR) continue;
    // close may change errno, so the cause is saved first.
    const int e = errno;
    close(fd);
    fd = -1;
    return DosErrorFromErrno(e);
  }
  return DosOk;
}

ino_t InodeOf(const std::string& dir) {
  struct stat st;
  return stat(dir.c_str(), &st) == 0 ? st.st_ino : 0;
}

}  // namespace

int LockForAppend(DirectoryLock& lock, const std::string& dataHostPath) {
  return LockDirectory(DirectoryOf(FileTheNameLeadsTo(dataHostPath)), lock.Fds[0]);
}

int LockForRewrite(DirectoryLock& lock, const std::string& dataHostPath) {
  const std::string dataDir = DirectoryOf(FileTheNameLeadsTo(dataHostPath));
  // One directory gets one lock: a second flock through another descriptor of it would wait for
  // the first forever.
  if (SameDirectory(dataDir, ".")) return LockDirectory(dataDir, lock.Fds[0]);
  // Always in the same order, so that two programs never wait for each other.
  std::string first = dataDir, second = ".";
  // With inodes 40 for the data directory and 12 for ".", "." is locked first.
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
