#include "platform/file_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <utility>

#include "platform/file_error.h"
#include "platform/files.h"
#include "platform/sys_calls.h"

namespace platform {

struct FileLock::Entry {
    std::string path;
    int fd = -1;           // open on the locked file; -1 while it does not exist or keeps no locks
    bool noLocks = false;  // its file system keeps no locks: used unlocked
};

namespace {

// Every lock of this process, so that a replacement finds those on the file it replaces.
std::vector<FileLock::Entry*>& Registry() {
    static std::vector<FileLock::Entry*> entries;
    return entries;
}

// What flock answers on a file system that keeps no locks (some network and FUSE file systems).
bool NoLocksThere(int err) { return err == ENOLCK || err == EOPNOTSUPP || err == ENOTSUP || err == EINVAL; }

bool SameInode(int fd, const std::string& path) {
    struct stat a {}, b {};
    return ::fstat(fd, &a) == 0 && ::stat(path.c_str(), &b) == 0 && a.st_dev == b.st_dev &&
           a.st_ino == b.st_ino;
}

int Duplicate(int fd, const std::string& shownPath) {
    int copy = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
    if (copy < 0) ThrowFileError(errno, shownPath);
    return copy;
}

enum class Taken { Locked, Missing, NoLocks };

// Locks the file that path names now; fd is set when Locked. A file replaced between the open
// and the lock is not the one the path names, so it is let go and the new one locked instead.
Taken TakeLock(const std::string& path, const std::string& shownPath, int& fd) {
    constexpr int Attempts = 8;
    for (int attempt = 0; attempt < Attempts; ++attempt) {
        struct stat st {};
        if (::stat(path.c_str(), &st) != 0) {
            if (errno == ENOENT) return Taken::Missing;
            ThrowFileError(errno, shownPath);
        }
        // A file this user may write but not read is locked through a descriptor for writing.
        const bool writeOnly = ::access(path.c_str(), R_OK) != 0 && ::access(path.c_str(), W_OK) == 0;
        int candidate = OpenPlainFile(path, writeOnly ? O_WRONLY : O_RDONLY);
        if (sys::Flock(candidate, LOCK_EX | LOCK_NB) != 0) {
            int err = errno;
            ::close(candidate);
            if (NoLocksThere(err)) return Taken::NoLocks;
            if (err == EWOULDBLOCK) throw FileInUseError(shownPath);
            ThrowFileError(err, shownPath);
        }
        if (SameInode(candidate, path)) {
            fd = candidate;
            return Taken::Locked;
        }
        ::close(candidate);
    }
    // Replaced again and again under the lock: another process is writing it.
    throw FileInUseError(shownPath);
}

}  // namespace

FileLock::FileLock(const std::string& path) : entry_(std::make_unique<Entry>()) {
    entry_->path = path;
    // A second lock of this process on a file it already holds shares that lock: one of its own
    // would be refused like another process's.
    for (Entry* other : Registry()) {
        if (other->fd >= 0 && SameFile(other->path, path) && SameInode(other->fd, path)) {
            entry_->fd = Duplicate(other->fd, path);
            break;
        }
    }
    if (entry_->fd < 0) entry_->noLocks = TakeLock(path, path, entry_->fd) == Taken::NoLocks;
    Registry().push_back(entry_.get());
}

FileLock::FileLock() = default;
FileLock::FileLock(FileLock&& other) noexcept = default;
FileLock::~FileLock() { release(); }

FileLock& FileLock::operator=(FileLock&& other) noexcept {
    if (this != &other) {
        release();
        entry_ = std::move(other.entry_);
    }
    return *this;
}

bool FileLock::held() const { return entry_ && entry_->fd >= 0; }

void FileLock::release() {
    if (!entry_) return;
    auto& entries = Registry();
    entries.erase(std::remove(entries.begin(), entries.end(), entry_.get()), entries.end());
    if (entry_->fd >= 0) ::close(entry_->fd);
    entry_.reset();
}

LockedReplacement::LockedReplacement(const std::string& target, const std::string& shownPath)
    : target_(target), shownPath_(shownPath) {
    bool noLocks = false;
    for (FileLock::Entry* e : Registry()) {
        if (!SameFile(e->path, target)) continue;
        if (e->noLocks) noLocks = true;
        else entries_.push_back(e);
    }
    // A lock of this process found that the file system keeps none: the file is used unlocked.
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
        // No lock of this process is on the file: one of its own, for this replacement alone.
        if (ownFd_ >= 0) ::close(std::exchange(ownFd_, -1));
        if (!lockTargetInto(ownFd_)) locking_ = false;
        return;
    }
    auto holder = std::find_if(entries_.begin(), entries_.end(),
                               [&](FileLock::Entry* e) { return e->fd >= 0 && SameInode(e->fd, target_); });
    int fd = -1;
    if (holder != entries_.end()) {
        fd = Duplicate((*holder)->fd, shownPath_);
    } else if (!lockTargetInto(fd)) {
        for (FileLock::Entry* e : entries_) e->noLocks = true;
        entries_.clear();
        locking_ = false;
        return;
    }
    // Every lock on the file holds the file the path names now (or waits for it to be made).
    for (FileLock::Entry* e : entries_) {
        if (e->fd >= 0 && fd >= 0 && SameInode(e->fd, target_)) continue;
        if (e->fd >= 0) ::close(e->fd);
        e->fd = fd >= 0 ? Duplicate(fd, shownPath_) : -1;
    }
    if (fd >= 0) ::close(fd);
}

bool LockedReplacement::lockTargetInto(int& fd) {
    switch (TakeLock(target_, shownPath_, fd)) {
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
    newFd_ = Duplicate(fd, shownPath_);
    if (sys::Flock(newFd_, LOCK_EX | LOCK_NB) != 0) {
        int err = errno;
        ::close(newFd_);
        newFd_ = -1;
        if (NoLocksThere(err)) {
            for (FileLock::Entry* e : entries_) e->noLocks = true;
            entries_.clear();
            locking_ = false;
            return;
        }
        ThrowFileError(err, shownPath_);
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
    for (FileLock::Entry* e : entries_) {
        if (e->fd >= 0) ::close(e->fd);
        e->fd = newFd_ >= 0 ? std::exchange(newFd_, -1) : ::fcntl(entries_.front()->fd, F_DUPFD_CLOEXEC, 0);
    }
}

}  // namespace platform
