#pragma once
// Where the drive, directory and file lists get their entries from: the program's file system
// (FileSystem, which is one: the machine's own, MachineFiles), or a fake one that a test gives.
// The forms toolkit reaches the machine's drives, directories and files only through this
// interface, which its owner hands it.
#include <stdexcept>
#include <string>
#include <vector>

namespace platform {

struct DirEntry {
    std::string name;
    bool isDirectory = false;
    bool hidden = false;    // name starts with "."
    bool system = false;    // not a regular file (device, socket, pipe)
    bool readOnly = false;  // we may not write it
};

// A drive or directory that cannot be read; what() is the message shown to the user.
class DirectoryError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class DirectorySource {
public:
    virtual ~DirectorySource() = default;
    virtual std::vector<std::string> drives() = 0;                 // mount points, "/" first
    virtual std::string driveOf(const std::string& path) = 0;      // the drive holding a path
    virtual std::string currentDirectory() = 0;                    // where the lists start
    virtual std::vector<DirEntry> list(const std::string& dir) = 0;  // throws DirectoryError
};

}  // namespace platform
