// One lock per directory, so that two programs never rewrite (or append to) one
// directory's files at once: an flock on the directory itself, so that no lock file is
// left behind. Taking it waits while another program holds it.
#pragma once
#include <string>

struct DirectoryLock {
  int Fds[2] = {-1, -1};
};

// Locks the directory of the file the name leads to and, when it is another one, the
// current directory too (where a backup may be made). Returns a DOS error, 0 on success.
int LockForRewrite(DirectoryLock& lock, const std::string& dataHostPath);
// Locks only the directory of the file the name leads to (for an append).
int LockForAppend(DirectoryLock& lock, const std::string& dataHostPath);
void Unlock(DirectoryLock& lock);
