#pragma once
// An advisory lock (flock) on a data file while it is in use, so that a second copy of the
// program cannot open, create or save onto the same file and lose the first one's updates. A
// lock is taken from the file system, by FileSystem::lock, and belongs to it: closing other
// descriptors of the file leaves it held, and the end of the process, a crash included, lets it
// go.
#include <memory>
#include <string>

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
    // What the file system that gave a lock holds for it, let go with the lock.
    class Hold {
    public:
        virtual ~Hold() = default;
        virtual bool held() const = 0;
    };

    FileLock() = default;  // holds nothing
    explicit FileLock(std::unique_ptr<Hold> hold) : hold_(std::move(hold)) {}

    // Whether a lock is held now (not when none was asked for, the file is still to be created,
    // or its file system keeps no locks).
    bool held() const { return hold_ && hold_->held(); }

private:
    std::unique_ptr<Hold> hold_;
};

}  // namespace platform
