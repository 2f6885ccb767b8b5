/*
 * Lists the current directory, measures its disk, and creates, enters and removes entries, with
 * failures returned as DOS error numbers. The listing and the disk space refer to ".", so they
 * follow the directory last entered. The two creating functions take DOS paths and check the
 * drive, then for an existing entry, before they create anything; entering and removing pass the
 * name to the system as it is.
 */
#include "platform/directory.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>

#include "platform/dos.h"
#include "platform/sysio.h"

namespace {

// Whom the write bits of a mode speak to. Root may write anything, but a file with no
// write bit at all is meant to be read-only (as editors treat it), so root sees that.
struct Writer {
  uid_t Uid = geteuid();
  std::vector<gid_t> Groups;

  Writer() {
    // A size of 0 only asks for the count. The effective group is added at the end because the
    // system's list need not contain it.
    const int count = getgroups(0, nullptr);
    Groups.resize(count > 0 ? static_cast<std::size_t>(count) : 0);
    const int got = Groups.empty() ? 0 : getgroups(count, Groups.data());
    Groups.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
    Groups.push_back(getegid());
  }

  bool InGroup(gid_t gid) const {
    for (gid_t g : Groups)
      if (g == gid) return true;
    return false;
  }

  // The first class that fits decides alone: with mode 0464 the owner may not write, though the
  // group may. For root, 0444 counts as read-only and 0644 as writable.
  bool MayWrite(const struct stat& st) const {
    if (Uid == 0) return (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0;
    if (st.st_uid == Uid) return st.st_mode & S_IWUSR;
    if (InGroup(st.st_gid)) return st.st_mode & S_IWGRP;
    return st.st_mode & S_IWOTH;
  }
};

}  // namespace

int ReadCurrentDirectory(std::vector<DirectoryEntry>& entries, bool (*wanted)(std::string_view name)) {
  entries.clear();
  DIR* d = opendir(".");
  if (!d) return DosErrorFromErrno(errno);
  const int fd = dirfd(d);
  struct statvfs fs;
  // If the query fails, the disk counts as writable and the mode bits decide.
  const bool readOnlyDisk = fstatvfs(fd, &fs) == 0 && (fs.f_flag & ST_RDONLY);
  const Writer writer;
  int err = DosOk;
  for (;;) {
    // readdir returns null both at the end and on an error, and only errno tells them apart.
    // Entries read before an error stay in the list.
    errno = 0;
    const dirent* e = readdir(d);
    if (!e) {
      if (errno) err = DosErrorFromErrno(errno);
      break;
    }
    const std::string_view name = e->d_name;
    // ".." isn't skipped, so the parent is listed as a directory.
    if (name == ".") continue;
    if (e->d_type == DT_DIR) {
      entries.push_back({std::string(name), true, false, 0});
      continue;
    }
    if (e->d_type != DT_REG && e->d_type != DT_LNK && e->d_type != DT_UNKNOWN) continue;
    // Unwanted plain files are dropped before the cost of a stat. Links and unknown types are
    // asked about later, since they may turn out to be directories, which aren't filtered.
    if (e->d_type == DT_REG && !wanted(name)) continue;
    struct stat st;
    // Follows links, so a link to a directory is listed as one. A dangling link, or a file deleted
    // meanwhile, is left out.
    if (fstatat(fd, e->d_name, &st, 0) != 0) continue;
    if (S_ISDIR(st.st_mode)) {
      entries.push_back({std::string(name), true, false, 0});
    } else if (S_ISREG(st.st_mode) && (e->d_type == DT_REG || wanted(name))) {
      entries.push_back({std::string(name), false, readOnlyDisk || !writer.MayWrite(st),
                         static_cast<uint64_t>(st.st_size)});
    }
  }
  // Also closes fd, which belongs to d.
  closedir(d);
  return err;
}

int GetDiskSpace(DiskSpace& space) {
  struct statvfs fs;
  if (statvfs(".", &fs) != 0) return DosErrorFromErrno(errno);
  space.Size = static_cast<uint64_t>(fs.f_blocks) * fs.f_frsize;
  // f_bavail leaves out blocks reserved for root, so Free is what ordinary users can fill.
  space.Free = static_cast<uint64_t>(fs.f_bavail) * fs.f_frsize;
  return DosOk;
}

int EnterDirectory(const std::string& name) {
  if (chdir(name.c_str()) != 0) return errno == ENOENT ? DosPathNotFound : DosErrorFromErrno(errno);
  return DosOk;
}

int MakeDirectory(std::string_view dosPath) {
  if (!DosToHostPath(dosPath)) return DosInvalidDrive;
  if (FindExisting(dosPath)) return DosAccessDenied;
  const std::string path = HostPathForWrite(dosPath);
  if (SysMkdir(path.c_str(), 0777) != 0) return errno == ENOENT ? DosPathNotFound : DosErrorFromErrno(errno);
  return DosOk;
}

int CreateEmptyFile(std::string_view dosPath) {
  if (!DosToHostPath(dosPath)) return DosInvalidDrive;
  if (FindExisting(dosPath)) return DosFileExists;
  const std::string path = HostPathForWrite(dosPath);
  // O_EXCL makes the open fail if the file appeared after the check above, so an existing file is
  // not opened.
  const int fd = SysOpen(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
  if (fd < 0) return errno == EEXIST ? DosFileExists : errno == ENOENT ? DosPathNotFound : DosErrorFromErrno(errno);
  close(fd);
  return DosOk;
}

int RemoveEntry(const std::string& name) {
  struct stat st;
  // Looks at a link itself, so a link to a directory goes to SysUnlink and not to SysRmdir.
  if (lstat(name.c_str(), &st) != 0) return DosErrorFromErrno(errno);
  const int r = S_ISDIR(st.st_mode) ? SysRmdir(name.c_str()) : SysUnlink(name.c_str());
  return r == 0 ? DosOk : DosErrorFromErrno(errno);
}
