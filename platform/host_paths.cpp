/*
 * Answers questions about host paths by text alone (DirectoryOf, BaseOf) or by asking the system
 * (links, directory identity, syncing). SameDosEntry combines both kinds: names are compared
 * without ASCII case, directories by device and inode.
 */
#include "platform/host_paths.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/codepage.h"
#include "platform/dos_errors.h"
#include "platform/sysio.h"

std::string FileTheNameLeadsTo(const std::string& hostPath) {
  std::string path = hostPath;
  // As many steps as the system itself follows before it gives up on a loop of links.
  for (int step = 0; step < 40; ++step) {
    struct stat st;
    // A path that doesn't exist ends the walk too, so a dangling link yields the missing target's
    // name.
    if (lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
    std::string target(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 255) + 1, '\0');
    const ssize_t n = readlink(path.c_str(), target.data(), target.size());
    // The buffer is one byte longer than the expected target, so a completely filled one may hold
    // a cut-off name, and the link itself is returned.
    if (n <= 0 || static_cast<std::size_t>(n) >= target.size()) return path;
    target.resize(static_cast<std::size_t>(n));
    const auto slash = path.rfind('/');
    // A link /a/x pointing to b/y becomes /a/b/y; without a slash in the path, the target stands
    // as it is.
    if (target[0] != '/' && slash != std::string::npos) target = path.substr(0, slash + 1) + target;
    path = target;
  }
  return path;
}

std::string DirectoryOf(const std::string& hostPath) {
  const auto slash = hostPath.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return hostPath.substr(0, slash);
}

std::string BaseOf(const std::string& hostPath) {
  const auto slash = hostPath.rfind('/');
  return slash == std::string::npos ? hostPath : hostPath.substr(slash + 1);
}

bool SameDirectory(const std::string& a, const std::string& b) {
  struct stat sa, sb;
  // If either directory can't be examined, only identical spelling counts as the same.
  if (stat(a.c_str(), &sa) != 0 || stat(b.c_str(), &sb) != 0) return a == b;
  return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

bool EqualIgnoringAsciiCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (UpperAsciiChar(a[i]) != UpperAsciiChar(b[i])) return false;
  return true;
}

bool SameDosEntry(const std::string& a, const std::string& b) {
  return EqualIgnoringAsciiCase(BaseOf(a), BaseOf(b)) && SameDirectory(DirectoryOf(a), DirectoryOf(b));
}

int SyncDirectory(const std::string& dirHostPath) {
  const int fd = open(dirHostPath.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return DosErrorFromErrno(errno);
  // The error is converted before close, which could change errno.
  const int err = SysFsync(fd) != 0 ? DosErrorFromErrno(errno) : DosOk;
  close(fd);
  return err;
}
