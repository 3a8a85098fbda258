#pragma once
// The system calls by which the machine's file services change the disk: every write, flush,
// rename, removal and lock of MachineFiles goes through one object of this class, so that a test
// can interrupt a file operation at any of its steps (its form of the calls fails the one it is
// told to). Same contracts as the POSIX calls (-1 and errno on failure).
#include <sys/types.h>

#include <cstddef>

namespace platform {

class SystemCalls {
public:
    virtual ~SystemCalls() = default;

    virtual ssize_t write(int fd, const void* buf, std::size_t count);
    virtual ssize_t pwrite(int fd, const void* buf, std::size_t count, off_t offset);
    // The flush of a file, or of a folder after a rename in it.
    virtual int fsync(int fd);
    virtual int rename(const char* from, const char* to);
    // A rename that fails with EEXIST instead of replacing an existing target.
    virtual int renameNoReplace(const char* from, const char* to);
    virtual int unlink(const char* path);
    virtual int flock(int fd, int operation);

    // Writes all bytes, retrying short writes and interrupted calls; false with errno on failure.
    bool writeAll(int fd, const void* buf, std::size_t count);
    bool pwriteAll(int fd, const void* buf, std::size_t count, off_t offset);
};

}  // namespace platform
