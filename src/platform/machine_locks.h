#pragma once
// The locks of MachineFiles, inside the machine's file services: what a lock holds, and how a
// replacement moves the locks of the file it replaces over to the new file.
#include <string>
#include <vector>

#include "platform/machine_files.h"

namespace platform {

// A lock MachineFiles gave, in its list of locks until it is let go.
class MachineFiles::LockEntry final : public FileLock::Hold {
public:
    LockEntry(MachineFiles& files, std::string path);
    ~LockEntry() override;
    bool held() const override { return fd >= 0; }

    MachineFiles& files;
    std::string path;
    int fd = -1;           // open on the locked file; -1 while it does not exist or keeps no locks
    bool noLocks = false;  // its file system keeps no locks: used unlocked
};

// How a replacement locks the file it replaces. A rename gives the path a new file, and a lock
// stays with the old one; so the new file is locked before it takes the old one's place, and at
// no moment does the path name an unlocked file. When the file system holds locks on the file
// (FileSystem::lock), they move over to the new file; when it holds none, the replacement takes a
// lock of its own for its time, so that a file another process has locked is never written.
class LockedReplacement {
public:
    // Before anything is written: finds the locks of the file system on target (the link
    // resolved). When none of them holds the file the path names now (it did not exist yet, or
    // another program replaced it, or none is held), that file is locked first: FileInUseError,
    // reported for shownPath, when another process holds it.
    LockedReplacement(MachineFiles& files, const std::string& target, const std::string& shownPath);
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
    // Whether the file is held locked (by the replacement's own lock, or by the locks of the file
    // system it moves over): its file system keeps locks, so no other copy of the program can be
    // at work on the file then.
    bool holdsTarget() const { return locking_; }

private:
    void lockCurrentTarget();
    // Locks the file the target names now (fd set) or notes that it is still to be made; false
    // when its file system keeps no locks.
    bool lockTargetInto(int& fd);

    MachineFiles& files_;
    std::string target_;
    std::string shownPath_;
    std::vector<MachineFiles::LockEntry*> entries_;
    bool createsTarget_ = false;
    bool locking_ = false;  // locks are taken: the file system keeps them
    int ownFd_ = -1;        // the lock of its own on the old file, when none was held
    int newFd_ = -1;
};

}  // namespace platform
