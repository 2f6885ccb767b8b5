// The files of a test's directories as a table: set up before a tool runs, read back
// after it, compared whole, so that a case says every file a run leaves and what it
// holds.
#pragma once
#include <sys/types.h>

#include <ostream>
#include <string>
#include <vector>

struct TreeEntry {
  std::string Path;    // below the tree's top; "X:/..." below the other file system's
  std::string Bytes;   // a file's content
  std::string LinkTo;  // a symbolic link's target, as written in the link
  bool Directory = false;
  mode_t Mode = 0644;  // a file's access rights
  bool operator==(const TreeEntry&) const = default;
};
void PrintTo(const TreeEntry& e, std::ostream* os);

using FileTree = std::vector<TreeEntry>;  // in the order of the paths' bytes

TreeEntry FileEntry(std::string path, std::string bytes, mode_t mode = 0644);
TreeEntry LinkEntry(std::string path, std::string target);
TreeEntry DirectoryEntry(std::string path);

// Where a tree lives: its top, and a directory on another file system than the top's,
// standing in for a further DOS drive (empty when the machine has none to offer).
struct TreeRoots {
  std::string Top;
  std::string OtherFileSystem;
};
// Fresh scratch directories for a tree.
TreeRoots MakeTreeRoots(const std::string& tag);
// Makes the entries, directories before what they hold. A tree made by root belongs to
// `owner` when it is given (>= 0), so that a tool run as that user is an ordinary user.
void MakeTree(const TreeRoots& roots, const FileTree& tree, int owner = -1);
// Every entry below the roots, sorted.
FileTree ReadTree(const TreeRoots& roots);
