/*
 * Hands each file-changing call straight to the system and builds on two of them the loops that
 * write a whole buffer. The loops go through the virtual write and pwrite of the same object, so a
 * subclass that fails one of those also fails the loops. No state is kept between calls.
 */
#include "platform/system_calls.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace platform {

ssize_t SystemCalls::write(int fd, const void* buf, std::size_t count) { return ::write(fd, buf, count); }

ssize_t SystemCalls::pwrite(int fd, const void* buf, std::size_t count, off_t offset) {
    return ::pwrite(fd, buf, count, offset);
}

int SystemCalls::fsync(int fd) { return ::fsync(fd); }

int SystemCalls::rename(const char* from, const char* to) { return std::rename(from, to); }

int SystemCalls::renameNoReplace(const char* from, const char* to) {
    // The kernel tests for the target and renames in one step, so no other process can create it
    // in between.
    return ::renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE);
}

int SystemCalls::unlink(const char* path) { return ::unlink(path); }

int SystemCalls::flock(int fd, int operation) { return ::flock(fd, operation); }

// A count of 0 succeeds without a call. After a failure, bytes already written stay in the file.
bool SystemCalls::writeAll(int fd, const void* buf, std::size_t count) {
    const char* p = static_cast<const char*>(buf);
    while (count > 0) {
        ssize_t n = write(fd, p, count);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (n == 0) {  // no progress: treat as a full device rather than spin
            errno = ENOSPC;
            return false;
        }
        p += n;
        count -= static_cast<std::size_t>(n);
    }
    return true;
}

bool SystemCalls::pwriteAll(int fd, const void* buf, std::size_t count, off_t offset) {
    const char* p = static_cast<const char*>(buf);
    while (count > 0) {
        ssize_t n = pwrite(fd, p, count, offset);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (n == 0) {
            errno = ENOSPC;
            return false;
        }
        p += n;
        // pwrite leaves the file's own position alone, so the offset must advance with the
        // pointer: 10 bytes at 100, of which 4 are taken, go on as 6 at 104.
        offset += n;
        count -= static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace platform
