#include "platform/machine_locks.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <utility>

#include "platform/file_error.h"

namespace platform {

namespace {

// What flock answers on a file system that keeps no locks (some network and FUSE file systems).
bool NoLocksThere(int err) { return err == ENOLCK || err == EOPNOTSUPP || err == ENOTSUP || err == EINVAL; }

int Duplicate(MachineFiles& files, int fd, const std::string& shownPath) {
    int copy = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
    if (copy < 0) files.fail(errno, shownPath);
    return copy;
}

// Whether the descriptor is open on the file the path names now.
bool SameInode(const MachineFiles& files, int fd, const std::string& path) {
    struct stat a {}, b {};
    return ::fstat(fd, &a) == 0 && ::stat(files.placed(path).c_str(), &b) == 0 && a.st_dev == b.st_dev &&
           a.st_ino == b.st_ino;
}

enum class Taken { Locked, Missing, NoLocks };

// Locks the file that path names now; fd is set when Locked. A file replaced between the open
// and the lock is not the one the path names, so it is let go and the new one locked instead.
Taken TakeLock(MachineFiles& files, SystemCalls& sys, const std::string& path, const std::string& shownPath,
               int& fd) {
    constexpr int Attempts = 8;
    const std::string at = files.placed(path);
    for (int attempt = 0; attempt < Attempts; ++attempt) {
        struct stat st {};
        if (::stat(at.c_str(), &st) != 0) {
            if (errno == ENOENT) return Taken::Missing;
            files.fail(errno, shownPath);
        }
        // A file this user may write but not read is locked through a descriptor for writing.
        const bool writeOnly = ::access(at.c_str(), R_OK) != 0 && ::access(at.c_str(), W_OK) == 0;
        int candidate = files.openPlainFile(path, writeOnly ? O_WRONLY : O_RDONLY);
        if (sys.flock(candidate, LOCK_EX | LOCK_NB) != 0) {
            int err = errno;
            ::close(candidate);
            if (NoLocksThere(err)) return Taken::NoLocks;
            if (err == EWOULDBLOCK) throw FileInUseError(shownPath);
            files.fail(err, shownPath);
        }
        if (SameInode(files, candidate, path)) {
            fd = candidate;
            return Taken::Locked;
        }
        ::close(candidate);
    }
    // Replaced again and again under the lock: another process is writing it.
    throw FileInUseError(shownPath);
}

}  // namespace

MachineFiles::LockEntry::LockEntry(MachineFiles& owner, std::string lockedPath)
    : files(owner), path(std::move(lockedPath)) {}

MachineFiles::LockEntry::~LockEntry() {
    auto& entries = files.locks_;
    entries.erase(std::remove(entries.begin(), entries.end(), this), entries.end());
    if (fd >= 0) ::close(fd);
}

FileLock MachineFiles::lock(const std::string& path) {
    auto entry = std::make_unique<LockEntry>(*this, path);
    // A second lock on a file this object holds already shares that lock: one of its own would be
    // refused like another process's.
    for (LockEntry* other : locks_) {
        if (other->fd >= 0 && SameInode(*this, other->fd, path) && sameFile(other->path, path)) {
            entry->fd = Duplicate(*this, other->fd, path);
            break;
        }
    }
    if (entry->fd < 0) entry->noLocks = TakeLock(*this, sys_, path, path, entry->fd) == Taken::NoLocks;
    locks_.push_back(entry.get());
    return FileLock(std::move(entry));
}

LockedReplacement::LockedReplacement(MachineFiles& files, const std::string& target, const std::string& shownPath)
    : files_(files), target_(target), shownPath_(shownPath) {
    bool noLocks = false;
    for (MachineFiles::LockEntry* e : files_.locks_) {
        // A lock taken under the very name replaced is on it, whatever the disk says.
        if (e->path != target && !files_.sameFile(e->path, target)) continue;
        if (e->noLocks) noLocks = true;
        else entries_.push_back(e);
    }
    // A lock found that the file system keeps none: the file is used unlocked.
    if (entries_.empty() && noLocks) return;
    locking_ = true;
    lockCurrentTarget();
}

LockedReplacement::~LockedReplacement() {
    if (newFd_ >= 0) ::close(newFd_);
    if (ownFd_ >= 0) ::close(ownFd_);
}

void LockedReplacement::lockCurrentTarget() {
    if (entries_.empty()) {
        // No lock is kept on the file: one of its own, for this replacement alone.
        if (ownFd_ >= 0) ::close(std::exchange(ownFd_, -1));
        if (!lockTargetInto(ownFd_)) locking_ = false;
        return;
    }
    auto holder = std::find_if(entries_.begin(), entries_.end(), [&](MachineFiles::LockEntry* e) {
        return e->fd >= 0 && SameInode(files_, e->fd, target_);
    });
    int fd = -1;
    if (holder != entries_.end()) {
        fd = Duplicate(files_, (*holder)->fd, shownPath_);
    } else if (!lockTargetInto(fd)) {
        for (MachineFiles::LockEntry* e : entries_) e->noLocks = true;
        entries_.clear();
        locking_ = false;
        return;
    }
    // Every lock on the file holds the file the path names now (or waits for it to be made).
    for (MachineFiles::LockEntry* e : entries_) {
        if (e->fd >= 0 && fd >= 0 && SameInode(files_, e->fd, target_)) continue;
        if (e->fd >= 0) ::close(e->fd);
        e->fd = fd >= 0 ? Duplicate(files_, fd, shownPath_) : -1;
    }
    if (fd >= 0) ::close(fd);
}

bool LockedReplacement::lockTargetInto(int& fd) {
    switch (TakeLock(files_, files_.sys_, target_, shownPath_, fd)) {
        case Taken::Locked:
            return true;
        case Taken::Missing:
            createsTarget_ = true;
            return true;
        case Taken::NoLocks:
            return false;
    }
    return false;
}

void LockedReplacement::lockNewFile(int fd) {
    if (!locking_) return;
    newFd_ = Duplicate(files_, fd, shownPath_);
    if (files_.sys_.flock(newFd_, LOCK_EX | LOCK_NB) != 0) {
        int err = errno;
        ::close(newFd_);
        newFd_ = -1;
        if (NoLocksThere(err)) {
            for (MachineFiles::LockEntry* e : entries_) e->noLocks = true;
            entries_.clear();
            locking_ = false;
            return;
        }
        files_.fail(err, shownPath_);
    }
}

void LockedReplacement::lockAppearedTarget() {
    createsTarget_ = false;
    lockCurrentTarget();
}

void LockedReplacement::handOver() {
    // A lock of its own goes with the replacement (the destructor lets it go).
    if (newFd_ < 0 || entries_.empty()) return;
    // The rename is done, so nothing may fail here: the first lock takes the descriptor itself,
    // and one that cannot get a copy of it (no descriptor left) only stops holding the file.
    for (MachineFiles::LockEntry* e : entries_) {
        if (e->fd >= 0) ::close(e->fd);
        e->fd = newFd_ >= 0 ? std::exchange(newFd_, -1) : ::fcntl(entries_.front()->fd, F_DUPFD_CLOEXEC, 0);
    }
}

}  // namespace platform
