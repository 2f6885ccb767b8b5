// The system calls that change files, in one place so that the reliability tests can
// make any of them fail (see fault.h). They behave like the calls they wrap.
#pragma once
#include <sys/types.h>

#include <cstddef>

int SysOpen(const char* path, int flags, mode_t mode);
ssize_t SysWrite(int fd, const void* data, std::size_t size);
int SysFsync(int fd);
int SysRename(const char* from, const char* to);
int SysLink(const char* from, const char* to);
int SysUnlink(const char* path);
int SysMkdir(const char* path, mode_t mode);
int SysRmdir(const char* path);
