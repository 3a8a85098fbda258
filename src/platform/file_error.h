#pragma once
// The program's run-time errors, and the messages of the system's error codes.
//
// Every failure of the program's work is a RunTimeError of one kind, with the message the
// registrar sees and the file it concerns:
// - FileError: a file service failed (a data file, the class file, a work file, an output);
//   FileInUseError, KeptFileError and NotSureOnDiskError (platform/file_system.h) are kinds
//   of it.
// - SubscriptError: a roster slot outside 0..200, or more entrants than a roster holds.
// - sheets::SheetDateError, sheets::PdfUnavailable, sheets::PdfFailed: a printed sheet that
//   cannot be dated, whose PDF module cannot be loaded, or whose PDF cannot be made.
// - exchange::CsvUnavailable: libcsv cannot be loaded; the import that needed it fails with it.
// Memory that runs out (std::bad_alloc) is told as OutOfMemoryMessage where the kinds are caught.
//
// Where each is caught:
// - In zemlok the handlers catch none of them: they unwind to RunProgram, which shows the
//   message in a box, writes "zemlok: FILE: MESSAGE" to standard error and ends the run with
//   status 1. Nothing is rolled back; every write replaces its file whole, so nothing needs to be.
//   The one exception is the jobs (src/jobs/), which the sheets window and zemlok-roster run:
//   each job catches what its steps throw, memory that runs out included, and gives it back as a
//   failure of its outcome (jobs/failures.h), which the window shows in a box and its list, and
//   zemlok-roster on standard error with status 1 (2 for a setting as wrong as an option, such
//   as a SOURCE_DATE_EPOCH that is no date); the program goes on.
// - zemlok-roster catches at its top (RunRosterProgram) what its parsing may throw: a message
//   on standard error and status 1, never an abort.
// - Only a message, and no error: forms::DirectoryError, a drive or directory the file dialog
//   cannot read (the toolkit shows it in a box and the lists stay as they were); and the refusals
//   of the handlers, a message box before the work is left undone ("Last name is required.", a
//   full roster, a group size out of range, a name New cannot use, a file of more than 200
//   entrants). A backup copy that fails is passed over without a message.
// - Faults of the program itself (forms::UnknownControl, forms::WrongKind, forms::UnknownEvent:
//   a name, kind or event that no window definition holds) are logic errors, never caught by
//   zemlok: every control is resolved and every handler registered while the program is
//   installed, so they fail before the first window is shown.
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

// What a job that runs out of memory (std::bad_alloc) tells: a clear failure, never an abort;
// every file is replaced whole or not at all, so none is left half-written.
inline constexpr const char* OutOfMemoryMessage = "Out of memory";

}  // namespace platform
