#pragma once
// The one place where the file layer writes, flushes, renames, deletes and locks, so that the
// fault seam can interrupt any of them. Same contracts as the POSIX calls (-1 and errno on failure).
#include <sys/types.h>

#include <cstddef>

namespace platform::sys {

ssize_t Write(int fd, const void* buf, std::size_t count);
ssize_t PWrite(int fd, const void* buf, std::size_t count, off_t offset);
int Fsync(int fd);
int Rename(const char* from, const char* to);
// A rename that fails with EEXIST instead of replacing an existing target.
int RenameNoReplace(const char* from, const char* to);
int Unlink(const char* path);
int Flock(int fd, int operation);

// Writes all bytes, retrying short writes and interrupted calls; false with errno on failure.
bool WriteAll(int fd, const void* buf, std::size_t count);
bool PWriteAll(int fd, const void* buf, std::size_t count, off_t offset);

}  // namespace platform::sys
