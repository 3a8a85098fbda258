#pragma once
// The file system as the programs see it: every file a job or a window reads or writes, every
// lock, every folder the file dialog lists goes through one object of this interface. The
// program's state owns it and hands it to what needs it, as a build tool hands its disk
// interface: the machine's own (MachineFiles, platform/machine_files.h) in the programs, one of a
// test's in the tests (one that makes a chosen step fail, or notes what was read and written),
// each in a working folder of its own, from which relative paths count.
//
// Every file written follows one rule, whatever job writes it (replaceFileContents): never one of
// the kept files, links followed, plain files only, the lock first, the new content whole or the
// old one. The errors are FileErrors (platform/file_error.h) naming the path as it was given.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/directory_source.h"
#include "platform/file_error.h"
#include "platform/file_lock.h"
#include "platform/record_file.h"

namespace platform {

// A file a job must leave as it is while it writes another: the data file it works on, the
// class file, the CSV file it reads. `role` names it in messages: "data file", "class file".
struct KeptFile {
    std::string path;
    std::string role;
};

// What a window tells when the file it would write is that kept file, and writes nothing:
// "Class.txt is the class file itself.  Nothing was written.", for the path as given.
std::string KeptFileRefusal(const std::string& path, const KeptFile& kept);

// A write refused because its file is one the job keeps: "the output would replace the class
// file", for the output's path.
class KeptFileError : public FileError {
public:
    KeptFileError(std::string path, std::string role)
        : FileError("the output would replace the " + role, std::move(path)), role_(std::move(role)) {}
    const std::string& role() const { return role_; }

private:
    std::string role_;
};

// A replacement whose new content is in place (the rename done) but whose last step, the flush
// of the folder that makes the rename safe on disk, failed: the file holds the new content, which
// a crash may yet lose. The message is the system's ("Device I/O error").
class NotSureOnDiskError : public FileError {
public:
    using FileError::FileError;
};

// The first bytes of a plain file, as the jobs read their files: no more than they use, whatever
// size the system gives the file (a file of /proc says 0 and may never end).
struct FileStart {
    std::string bytes;         // at most the bytes asked for
    bool whole = true;         // the file ended within them
    std::int64_t length = 0;  // the file's length: that of bytes when whole; else its size as
                              // the system tells it, and at least one byte past bytes
    std::int64_t size = 0;     // the size the system gives the file (0 for a file of /proc)
};

// What a path names, links followed.
struct PathKind {
    enum Kind { Missing, PlainFile, Folder, Other };
    Kind kind = Missing;
    // When Missing: ENOENT (nothing of that name, or no folder on the way), or the system's reason
    // it could not be told (EACCES for a folder on the way that may not be searched).
    int error = 0;
};

class FileSystem : public DirectorySource {
public:
    // --- What is there ---------------------------------------------------------------------------
    virtual PathKind kindOf(const std::string& path) = 0;
    // True when a plain file (not a directory) of exactly this path exists.
    bool fileExists(const std::string& path) { return kindOf(path).kind == PathKind::PlainFile; }
    // True when a directory of this path exists.
    bool directoryExists(const std::string& path) { return kindOf(path).kind == PathKind::Folder; }
    // Whether two paths name the same file, existing or not, links followed (one that points at
    // nothing yet too).
    virtual bool sameFile(const std::string& a, const std::string& b) = 0;
    // Where a write to path goes: the file its symbolic links lead to, however many there are,
    // also when the last one points at a file that does not exist yet (the write creates that
    // file, as opening it would). A path that is no link is given back as it is; a loop of links
    // is "Path not found".
    virtual std::string resolveLinks(const std::string& path) = 0;
    // The kept file that path names (the same file, links resolved, whether it exists or not);
    // nothing when it names none of them.
    const KeptFile* keptFileNamedBy(const std::string& path, std::span<const KeptFile> kept);
    // The error of a failed step on path, for the system's error code err: its message
    // (MessageForErrno), "Path not found" for a missing file whose folder is missing too, and
    // "Bad file name" for an empty path.
    FileError errorOf(int err, const std::string& path);
    [[noreturn]] void fail(int err, const std::string& path) { throw errorOf(err, path); }

    // --- Reading ---------------------------------------------------------------------------------
    // Reads at most maxBytes and one byte more, to tell whether the file ends there; nothing when
    // no file of that name exists ("Bad file name" for anything but a plain file, which is opened
    // without waiting on it, so that a FIFO or a device never holds the program up).
    virtual std::optional<FileStart> readFileStartIfPresent(const std::string& path, std::size_t maxBytes) = 0;
    // The same, but "File not found" when missing.
    FileStart readFileStart(const std::string& path, std::size_t maxBytes);
    // The content of a file of at most maxBytes; nothing when it holds more (reading stops there).
    std::optional<std::string> readFileUpTo(const std::string& path, std::size_t maxBytes);
    // The whole content of a file ("File not found" when missing).
    std::string readWholeFile(const std::string& path);
    // Record n of the file at path as the file holds it, read without creating the file: nothing
    // when no file of that name exists or when the file ends before record n does. Anything but a
    // plain file is refused with "Bad file name"; n < 1 is "Bad record number".
    virtual std::optional<RecordBytes> readHeldRecord(const std::string& path, std::int32_t n) = 0;
    // A file of records opened for reading and writing in place, created empty when missing (a
    // work file; RecordFile). A file that is a copy of another (a work file holding the roster of
    // the data file copyOf) takes that file's permissions, and its owner and group where this
    // process may give them, whatever the umask and whatever an older copy allowed, as copyFile's
    // copy does; without copyOf a file made keeps the mode a new file gets.
    virtual std::unique_ptr<RecordFile> openRecordFile(const std::string& path, const std::string& copyOf = {}) = 0;

    // --- Writing ---------------------------------------------------------------------------------
    // Replaces the file at path by exactly these bytes so that a crash or a full disk at any moment
    // leaves either the old content or the new one, whole: the bytes go to a temporary file in the
    // same directory, are flushed to disk and renamed over the target. The rule of every file
    // written, whatever job writes it:
    // - never one of the kept files (KeptFileError), links resolved;
    // - links followed: the file a link points at is replaced (or made), and the link stays;
    // - only a plain file: anything else of that name is refused with "Bad file name" and left;
    // - locked before a byte is written: a file that another process holds locked (a data file
    //   open in zemlok) is refused (FileInUseError) and left as it is; a file that another process
    //   makes meanwhile is locked in turn, never replaced unseen. A lock of this file system on the
    //   file (lock) moves over to the new file.
    // The new file keeps the old one's mode, and its owner and group where this process may give
    // them (else the group alone). Once the new file is in place, the work files that killed
    // replacements left beside it (removeLeftoverReplacements) go, under the lock. A failure of
    // the last step, the folder's flush after the rename, is a NotSureOnDiskError.
    virtual void replaceFileContents(const std::string& path, std::string_view bytes,
                                     std::span<const KeptFile> kept = {}) = 0;
    // The same replacement, with every promise of replaceFileContents, for a file whose start
    // changes and whose rest stays: the old file's first headLength bytes (zeros past its end; all
    // zeros when there is no file) are handed to `edit`, with the old file's length, to be changed
    // in place; the new file is the edited head followed by every byte of the old file past
    // headLength, copied a piece at a time (the holes of a sparse file stay holes). A file of any
    // size is thus rewritten in the memory of its head and one piece.
    using HeadEdit = std::function<void(std::string& head, std::int64_t oldLength)>;
    virtual void replaceFileStart(const std::string& path, std::size_t headLength, const HeadEdit& edit,
                                  std::span<const KeptFile> kept = {}) = 0;
    // What a copy whose flushes are owed is told when one of them fails as it is settled: the
    // copy's error when its own flush fails, a NotSureOnDiskError when its folder's does.
    using FlushFailed = std::function<void(const FileError&)>;
    // Copies a file byte for byte, replacing the target as replaceFileContents does; the bytes go
    // through in pieces of a fixed size, so a large file never has to fit in memory. The copy takes
    // the source's permissions (a file only its owner may read gives a copy only its owner may
    // read), and its owner and group where this process may give them (else the group alone).
    // With flushFailed given, the copy's two waits for the disk are owed instead of made: it is
    // written and renamed into place as always, but its content's flush and then its folder's are
    // made by settlePending, and flushFailed is told of one that fails. For a copy whose source
    // holds the same bytes until this file system next changes a file (File/Open's backup of the
    // data file): a crash before the flushes may lose the copy, never what it copies.
    virtual void copyFile(const std::string& from, const std::string& to, FlushFailed flushFailed = {}) = 0;
    // The same copy of the file `from` whose start has been read already (readFileStart): those
    // bytes are written as they are, and the rest is read from the file only when it goes on.
    virtual void copyFileFrom(const FileStart& start, const std::string& from, const std::string& to,
                              FlushFailed flushFailed = {}) = 0;
    // Makes the flushes that copies owe, the copies in the order they were made, each once; one
    // that fails is told to its copy's flushFailed and the others go on. Every replacement, every
    // deletion and every write of a record file calls it before its first step, so no file is
    // changed while a copy made before is not sure on disk; the program calls it as well once its
    // screen is shown and it waits for input, and the machine's file system when it goes.
    virtual void settlePending() = 0;
    // Whether a copy's flushes are owed (settlePending has work to do).
    virtual bool flushesOwed() const = 0;
    // Deletes one plain file; "File not found" when it does not exist.
    virtual void deleteFile(const std::string& path) = 0;
    // Removes what replacements of this file left when their run was killed before the rename:
    // the plain files named like its temporary files (".NAME.zemlok-" and six letters or digits) in
    // its directory. Nothing else is touched; a leftover that cannot be removed stays.
    virtual void removeLeftoverReplacements(const std::string& path) = 0;

    // --- Locks -----------------------------------------------------------------------------------
    // Locks the file at path (FileLock) for as long as the lock is kept: FileInUseError when
    // another process holds its lock, and the file's own error when it cannot be opened (a FIFO or
    // a directory: "Bad file name"). A second lock of this file system on a file it holds already
    // shares that lock. A file that does not exist yet is locked when this file system creates it
    // (replaceFileContents). On a file system that keeps no locks the file is used unlocked,
    // without a word. The locks belong to this object: none may outlive it.
    virtual FileLock lock(const std::string& path) = 0;
};

}  // namespace platform
