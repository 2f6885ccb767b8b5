// The system calls that change files, in one place so that the reliability tests can
// make any of them fail (see fault.h). They behave like the calls they wrap.
#pragma once
#include <sys/types.h>

#include <cstddef>

int SysOpen(const char* path, int flags, mode_t mode);
ssize_t SysWrite(int fd, const void* data, std::size_t size);
int SysFsync(int fd);
int SysRename(const char* from, const char* to);
// A rename that never replaces: EEXIST when the new name is taken (EINVAL where the file
// system can't promise that).
int SysRenameNoReplace(const char* from, const char* to);
int SysLink(const char* from, const char* to);
int SysUnlink(const char* path);
int SysMkdir(const char* path, mode_t mode);
int SysRmdir(const char* path);

// A write past the process's file-size limit then fails (EFBIG, reported as a disk write
// error) instead of ending the program on the spot: for the tools, whose every failed
// write ends in the run-time error report with the data file as it was.
void FailWritesPastFileSizeLimit();
