#pragma once
// Every file failure becomes one error type carrying the message the registrar is shown and the
// file it concerns.
#include <stdexcept>
#include <string>

namespace platform {

class FileError : public std::runtime_error {
public:
    FileError(std::string message, std::string path)
        : std::runtime_error(std::move(message)), path_(std::move(path)) {}
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

// The message text for a system error code: "File not found", "Path not found",
// "Path/File access error", "Disk full", "Bad file name", "Device I/O error", "Permission denied"
// (a lock held elsewhere), ...
std::string MessageForErrno(int err);

[[noreturn]] void ThrowFileError(int err, const std::string& path);

}  // namespace platform
