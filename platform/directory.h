// The directory services of the file manager: the entries of the current directory, the
// size and free space of its disk, and entering, making and removing directories and
// creating an empty file. Listed names are the real names the file system holds; new
// names come in DOS form (a drive letter, "\" or "/" between the parts).
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct DirectoryEntry {
  std::string Name;  // as stored (the file system's bytes, normally UTF-8)
  bool IsDirectory = false;
  bool ReadOnly = false;  // a file the user may not write (its mode, or a read-only disk)
  uint64_t Size = 0;      // of a file
};

// The directories and regular files of the current directory ("." left out, ".." kept),
// in the order the file system gives them. A link counts as what it points to; a link
// to nothing and entries of other kinds (sockets, devices, FIFOs) are left out. A file
// is looked at only when wanted(name) holds, so a large directory costs a look at the
// names asked for and no more. DOS error, 0 on success (then entries holds all there is).
int ReadCurrentDirectory(std::vector<DirectoryEntry>& entries, bool (*wanted)(std::string_view name));

struct DiskSpace {
  uint64_t Size = 0;  // blocks times the fragment size
  uint64_t Free = 0;  // the blocks available to the user
};
// The file system that holds the current directory. DOS error, 0 on success.
int GetDiskSpace(DiskSpace& space);

// Into a directory of the current one, by its real name. DOS error, 0 on success.
int EnterDirectory(const std::string& name);

// A new directory, or a new empty file created in one step, so that a file that exists,
// or appears meanwhile, is never opened and emptied. A name that exists in any ASCII
// case is the same name, as on DOS: a file gives DosFileExists, a directory
// DosAccessDenied. DOS error, 0 on success.
int MakeDirectory(std::string_view dosPath);
int CreateEmptyFile(std::string_view dosPath);

// Removes exactly the entry of the current directory of that real name: a link itself,
// never what it points to; a directory only when it is empty. DOS error, 0 on success.
int RemoveEntry(const std::string& name);
