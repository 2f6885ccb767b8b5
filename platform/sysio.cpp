/*
 * Wrappers ask FaultInjected before making the real system call; an injected fault returns -1 and
 * the call is not made.
 */
#include "platform/sysio.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

#include "platform/fault.h"

int SysOpen(const char* path, int flags, mode_t mode) {
  // An open with none of these flags, such as plain O_RDONLY, skips the fault check.
  if ((flags & (O_WRONLY | O_RDWR | O_CREAT)) && FaultInjected(FaultOp::Open)) return -1;
  return open(path, flags, mode);
}

ssize_t SysWrite(int fd, const void* data, std::size_t size) {
  if (FaultInjected(FaultOp::Write)) return -1;
  return write(fd, data, size);
}

int SysFsync(int fd) {
  if (FaultInjected(FaultOp::Fsync)) return -1;
  return fsync(fd);
}

int SysRename(const char* from, const char* to) {
  if (FaultInjected(FaultOp::Rename)) return -1;
  return rename(from, to);
}

int SysRenameNoReplace(const char* from, const char* to) {
  // Shares its fault with SysRename, so a test that fails renames reaches both.
  if (FaultInjected(FaultOp::Rename)) return -1;
  return renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE);
}

int SysLink(const char* from, const char* to) {
  if (FaultInjected(FaultOp::Link)) return -1;
  return link(from, to);
}

int SysUnlink(const char* path) {
  if (FaultInjected(FaultOp::Unlink)) return -1;
  return unlink(path);
}

int SysMkdir(const char* path, mode_t mode) {
  if (FaultInjected(FaultOp::Mkdir)) return -1;
  return mkdir(path, mode);
}

int SysRmdir(const char* path) {
  if (FaultInjected(FaultOp::Rmdir)) return -1;
  return rmdir(path);
}

// By default SIGXFSZ ends the process. An ignored signal stays ignored across exec, so programs
// started later inherit this.
void FailWritesPastFileSizeLimit() { signal(SIGXFSZ, SIG_IGN); }
