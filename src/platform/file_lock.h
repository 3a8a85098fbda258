#pragma once
// An advisory lock (flock) on a data file while it is in use, so that a second copy of the
// program cannot open, create or save onto the same file and lose the first one's updates. The
// lock belongs to this process, not to the open file: closing other descriptors of the file
// leaves it held, and the end of the process, a crash included, lets it go.
#include <memory>
#include <string>
#include <vector>

#include "platform/file_error.h"

namespace platform {

// The refusal of a lock that another process holds: "Permission denied", for the file's path. A
// FileError like any other to the program, and one that a caller may tell apart to say more.
class FileInUseError : public FileError {
public:
    explicit FileInUseError(std::string path) : FileError("Permission denied", std::move(path)) {}
};

class FileLock {
public:
    FileLock();  // holds nothing
    // Locks the file at path; FileInUseError when another process holds its lock, and the
    // file's own error when it cannot be opened (a FIFO or a directory: "Bad file name"). A file
    // that does not exist yet is locked when this process creates it (ReplaceFileContents). On a
    // file system that keeps no locks the file is used unlocked, without a word.
    explicit FileLock(const std::string& path);
    ~FileLock();
    FileLock(FileLock&& other) noexcept;
    FileLock& operator=(FileLock&& other) noexcept;
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    // Whether a lock is held now (not when none was asked for, the file is still to be created,
    // or its file system keeps no locks).
    bool held() const;

    struct Entry;  // what a lock holds, known only to the file services

private:
    void release();
    std::unique_ptr<Entry> entry_;
};

// How ReplaceFileContents locks the file it replaces. A rename gives the path a new file, and a
// lock stays with the old one; so the new file is locked before it takes the old one's place,
// and at no moment does the path name an unlocked file. When this process holds locks on the
// file (FileLock), they move over to the new file; when it holds none, the replacement takes a
// lock of its own for its time, so that a file another process has locked is never written.
class LockedReplacement {
public:
    // Before anything is written: finds the locks of this process on target (the link
    // resolved). When none of them holds the file the path names now (it did not exist yet, or
    // another program replaced it, or this process holds none), that file is locked first:
    // FileInUseError, reported for shownPath, when another process holds it.
    LockedReplacement(const std::string& target, const std::string& shownPath);
    ~LockedReplacement();
    LockedReplacement(const LockedReplacement&) = delete;
    LockedReplacement& operator=(const LockedReplacement&) = delete;

    // The new file is locked through its descriptor fd, before the rename.
    void lockNewFile(int fd);
    // Whether the rename creates the target: it must then not replace a file that another
    // process made in the meantime.
    bool createsTarget() const { return createsTarget_; }
    // The target appeared under the rename (made by another process): its lock is taken first.
    void lockAppearedTarget();
    // After the rename: the locks hold the new file and let the old one go.
    void handOver();
    // Whether the file is held locked by this process (by the replacement's own lock, or by
    // the locks of this process it moves over): its file system keeps locks, so no other copy
    // of the program can be at work on the file then.
    bool holdsTarget() const { return locking_; }

private:
    void lockCurrentTarget();
    // Locks the file the target names now (fd set) or notes that it is still to be made; false
    // when its file system keeps no locks.
    bool lockTargetInto(int& fd);

    std::string target_;
    std::string shownPath_;
    std::vector<FileLock::Entry*> entries_;
    bool createsTarget_ = false;
    bool locking_ = false;  // locks are taken: the file system keeps them
    int ownFd_ = -1;        // the lock of its own on the old file, when this process held none
    int newFd_ = -1;
};

}  // namespace platform
