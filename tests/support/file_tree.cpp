/*
 * Turns a table of entries into real files and real files back into such a table, so that two
 * states can be compared with ==. MakeTree writes the entries below the roots that MakeTreeRoots
 * supplies, and ReadTree walks the same roots and sorts what it finds. Both use the X:/ prefix to
 * tell the second root from the first.
 */
#include "tests/support/file_tree.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "tests/support/scratch_files.h"
#include "tests/support/tmux_session.h"

namespace {

constexpr std::string_view OtherPrefix = "X:/";

// X:/A.TXT becomes OtherFileSystem + "/A.TXT"; anything else goes below Top. An X:/ path needs a
// non-empty OtherFileSystem, or the result would be /A.TXT in the machine's own root.
std::string HostPathOf(const TreeRoots& roots, const std::string& path) {
  if (path.compare(0, OtherPrefix.size(), OtherPrefix) == 0)
    return roots.OtherFileSystem + "/" + path.substr(OtherPrefix.size());
  return roots.Top + "/" + path;
}

void ReadBelow(const std::string& top, const std::string& prefix, FileTree& tree) {
  std::error_code ignored;
  for (auto it = std::filesystem::recursive_directory_iterator(top, ignored);
       it != std::filesystem::recursive_directory_iterator(); it.increment(ignored)) {
    const std::string host = it->path().string();
    // The + 1 drops the slash after top: with top /tmp/t, the host path /tmp/t/A/B gives A/B.
    const std::string path = prefix + host.substr(top.size() + 1);
    struct stat st;
    if (lstat(host.c_str(), &st) != 0) continue;
    if (S_ISLNK(st.st_mode)) {
      tree.push_back(LinkEntry(path, std::filesystem::read_symlink(host, ignored).string()));
      it.disable_recursion_pending();
    } else if (S_ISDIR(st.st_mode)) {
      tree.push_back(DirectoryEntry(path));
    } else {
      tree.push_back(FileEntry(path, ReadFileBytes(host), st.st_mode & 07777));
    }
  }
}

}  // namespace

void PrintTo(const TreeEntry& e, std::ostream* os) {
  *os << e.Path;
  if (e.Directory) *os << "/";
  else if (!e.LinkTo.empty()) *os << " -> " << e.LinkTo;
  else *os << " (" << std::oct << e.Mode << std::dec << ", " << e.Bytes.size() << " bytes)";
}

TreeEntry FileEntry(std::string path, std::string bytes, mode_t mode) {
  TreeEntry e;
  e.Path = std::move(path);
  e.Bytes = std::move(bytes);
  e.Mode = mode;
  return e;
}

TreeEntry LinkEntry(std::string path, std::string target) {
  TreeEntry e;
  e.Path = std::move(path);
  e.LinkTo = std::move(target);
  // Equality compares Mode too, so links carry 0 both in expected tables and in what ReadBelow
  // builds.
  e.Mode = 0;
  return e;
}

TreeEntry DirectoryEntry(std::string path) {
  TreeEntry e;
  e.Path = std::move(path);
  e.Directory = true;
  e.Mode = 0;
  return e;
}

TreeRoots MakeTreeRoots(const std::string& tag) {
  TreeRoots roots{ScratchDir(tag), {}};
  // Shared memory is a file system of its own on most machines.
  struct stat top, shm;
  if (stat(roots.Top.c_str(), &top) == 0 && stat("/dev/shm", &shm) == 0 && top.st_dev != shm.st_dev) {
    roots.OtherFileSystem = ScratchDirBelow("/dev/shm", tag);
  }
  return roots;
}

void MakeTree(const TreeRoots& roots, const FileTree& tree, int owner) {
  std::vector<std::string> made = {roots.Top};
  if (!roots.OtherFileSystem.empty()) made.push_back(roots.OtherFileSystem);
  for (const TreeEntry& e : tree) {
    const std::string host = HostPathOf(roots, e.Path);
    if (e.Directory) {
      mkdir(host.c_str(), 0755);
    } else if (!e.LinkTo.empty()) {
      symlink(e.LinkTo.c_str(), host.c_str());
    } else {
      WriteFileBytes(host, e.Bytes);
      // Rights are set after the content is written, so the umask doesn't alter them and a
      // read-only mode doesn't hinder the write.
      chmod(host.c_str(), e.Mode);
    }
    made.push_back(host);
  }
  if (owner < 0 || geteuid() != 0) return;
  // The roots are in the list as well, so that the owner can create files in them; lchown changes
  // a link itself, not its target.
  for (const std::string& host : made) lchown(host.c_str(), static_cast<uid_t>(owner), static_cast<gid_t>(owner));
}

FileTree ReadTree(const TreeRoots& roots) {
  FileTree tree;
  ReadBelow(roots.Top, "", tree);
  if (!roots.OtherFileSystem.empty()) ReadBelow(roots.OtherFileSystem, std::string(OtherPrefix), tree);
  // Directory iteration has no set order, so sorting is what makes two readings comparable.
  std::sort(tree.begin(), tree.end(), [](const TreeEntry& a, const TreeEntry& b) { return a.Path < b.Path; });
  return tree;
}
