#pragma once
// Where the drive, directory and file lists get their entries from. The real one reads the
// machine's file systems; tests may give a fake one.
#include <stdexcept>
#include <string>
#include <vector>

namespace forms {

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
    virtual std::string currentDirectory() = 0;
    virtual std::vector<DirEntry> list(const std::string& dir) = 0;  // throws DirectoryError
};

// The machine's own file systems (POSIX).
DirectorySource& SystemDirectories();

// Whether a file name matches a file-list pattern such as "*.*" or "*.dat;*.bak": without regard
// to case, "*.*" matching every name with or without a dot.
bool MatchesPattern(const std::string& name, const std::string& pattern);

}  // namespace forms
