#pragma once
// The program's run-time errors, and the messages of the system's error codes.
//
// What each kind of failure does:
// - Ending the program (RunTimeError and its kinds): FileError, a file service that failed (a
//   data file, the class file, a work file), and SubscriptError, a roster slot outside 0..200.
//   No handler catches them: they unwind to RunProgram, which shows the message in a box,
//   writes "zemlok: FILE: MESSAGE" to standard error and ends the run with status 1. Nothing
//   is rolled back; every write replaces its file whole, so nothing needs to be.
// - Only a message: forms::DirectoryError, a drive or directory the file dialog cannot read (the
//   toolkit shows it in a box and the lists stay as they were); and the refusals of the
//   handlers, which are no errors but a message box before the work is left undone ("Last name
//   is required.", a full roster, a group size out of range, a name New cannot use, a file of
//   more than 200 entrants). A backup copy that fails is passed over without a message.
//   sheets::PdfUnavailable, a RunTimeError too, is only a message as well: the PDF module cannot
//   be loaded, and the job that asked for a PDF shows it (zemlok-roster ends with status 1).
// - Faults of the program itself (forms::UnknownControl, forms::UnknownEvent: a name or event
//   that no window definition holds) are logic errors, never caught: a handler registered for
//   one fails while the program is installed, before the first window is shown; a control
//   reached by a wrong name fails at that call and ends the run.
#include <stdexcept>
#include <string>

namespace platform {

// An error that ends the program after its message has been shown: what() is the message the
// registrar sees, path() the file it concerns (may be empty).
class RunTimeError : public std::runtime_error {
public:
    RunTimeError(std::string message, std::string path)
        : std::runtime_error(std::move(message)), path_(std::move(path)) {}
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

// A file service failed: "File not found", "Path not found", "Path/File access error",
// "Disk full", "Bad file name", "Bad record number", ...
class FileError : public RunTimeError {
public:
    using RunTimeError::RunTimeError;
};

// A roster slot number outside the roster: "Subscript out of range". The path is the data file
// in use, for the line on standard error.
class SubscriptError : public RunTimeError {
public:
    explicit SubscriptError(std::string path) : RunTimeError("Subscript out of range", std::move(path)) {}
};

// The message text for a system error code: "File not found", "Path not found",
// "Path/File access error", "Disk full", "Bad file name", "Device I/O error", "Permission denied"
// (a lock held elsewhere), ...
std::string MessageForErrno(int err);
// The same for a directory that cannot be listed, where a missing entry is a missing path.
std::string DirectoryMessageForErrno(int err);

[[noreturn]] void ThrowFileError(int err, const std::string& path);

// What a job that runs out of memory (std::bad_alloc) tells: a clear failure, never an abort;
// every file is replaced whole or not at all, so none is left half-written.
inline constexpr const char* OutOfMemoryMessage = "Out of memory";

}  // namespace platform
