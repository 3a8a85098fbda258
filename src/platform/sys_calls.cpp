/*
 * Passes file operations on to the system, after first counting each by kind and failing it if a
 * test has armed that call. The two write loops go through the same counted wrappers, so a fault
 * can strike in the middle of a longer write. The counters are shared by the whole process and
 * have no lock.
 */
#include "platform/sys_calls.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>

#include "platform/fault_seam.h"

namespace platform {
namespace {

struct Fault {
    bool armed = false;
    int nth = 0;
    int err = 0;
    int calls = 0;
};

// Indexed by the value of the Op, so each Op must have a place here.
std::array<Fault, 5> faults;

// Counts a call of this kind; returns the error code it must fail with, or 0 to go through.
int Tick(testing::Op op) {
    Fault& f = faults[static_cast<int>(op)];
    ++f.calls;
    // The count moves past nth after the hit, so a fault strikes once although it stays armed.
    if (f.armed && f.calls == f.nth) return f.err;
    return 0;
}

}  // namespace

namespace testing {

void FailNth(Op op, int k, int err) {
    // The count restarts at zero, so k = 1 fails the very next call of this kind.
    faults[static_cast<int>(op)] = Fault{true, k, err, 0};
}

void ClearFaults() { faults.fill(Fault{}); }

int Count(Op op) { return faults[static_cast<int>(op)].calls; }

}  // namespace testing

namespace sys {

ssize_t Write(int fd, const void* buf, std::size_t count) {
    if (int err = Tick(testing::Op::Write)) {
        errno = err;
        return -1;
    }
    return ::write(fd, buf, count);
}

ssize_t PWrite(int fd, const void* buf, std::size_t count, off_t offset) {
    // Shares its count with Write, so a fault armed for writes can hit either.
    if (int err = Tick(testing::Op::Write)) {
        errno = err;
        return -1;
    }
    return ::pwrite(fd, buf, count, offset);
}

int Fsync(int fd) {
    if (int err = Tick(testing::Op::Flush)) {
        errno = err;
        return -1;
    }
    return ::fsync(fd);
}

int Rename(const char* from, const char* to) {
    if (int err = Tick(testing::Op::Rename)) {
        errno = err;
        return -1;
    }
    return std::rename(from, to);
}

int RenameNoReplace(const char* from, const char* to) {
    if (int err = Tick(testing::Op::Rename)) {
        errno = err;
        return -1;
    }
    // The kernel checks and renames in one step, so a target created at the last moment is not
    // overwritten.
    return ::renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE);
}

int Unlink(const char* path) {
    if (int err = Tick(testing::Op::Delete)) {
        errno = err;
        return -1;
    }
    return ::unlink(path);
}

int Flock(int fd, int operation) {
    if (int err = Tick(testing::Op::Lock)) {
        errno = err;
        return -1;
    }
    return ::flock(fd, operation);
}

bool WriteAll(int fd, const void* buf, std::size_t count) {
    const char* p = static_cast<const char*>(buf);
    while (count > 0) {
        ssize_t n = Write(fd, p, count);
        if (n < 0) {
            // The retry is a new counted call: with EINTR armed for call 1, call 2 goes on from
            // the same position.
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

bool PWriteAll(int fd, const void* buf, std::size_t count, off_t offset) {
    const char* p = static_cast<const char*>(buf);
    while (count > 0) {
        ssize_t n = PWrite(fd, p, count, offset);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (n == 0) {
            errno = ENOSPC;
            return false;
        }
        p += n;
        // Data pointer and file offset must advance together: if 50 of 88 bytes for offset 176 are
        // written, the other 38 go to offset 226.
        offset += n;
        count -= static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace sys
}  // namespace platform
