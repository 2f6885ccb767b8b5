// Host paths and directories as the rewrites, appends and new files need them: where a
// name leads, its directory, when two names are one entry to DOS, and a directory made
// to last.
#pragma once
#include <string>

// The file a name leads to: the name itself, or where its symbolic links end (a relative
// link read from the link's own directory). Rewrites and appends work on that file, so
// that a link stays a link and leads to the new content.
std::string FileTheNameLeadsTo(const std::string& hostPath);

// Directory part of a host path ("." when it has none).
std::string DirectoryOf(const std::string& hostPath);
// The last part of a host path.
std::string BaseOf(const std::string& hostPath);

// Two paths of one directory (compared by the directory itself, not by its name).
bool SameDirectory(const std::string& a, const std::string& b);
// Two host paths naming one directory entry as DOS saw it: the same directory and names
// that differ at most in ASCII letter case.
bool SameDosEntry(const std::string& a, const std::string& b);
// Names that differ at most in ASCII letter case.
bool EqualIgnoringAsciiCase(std::string_view a, std::string_view b);

// Syncs a directory so that the renames and links in it survive a crash. Returns a DOS
// error, 0 on success.
int SyncDirectory(const std::string& dirHostPath);
