#pragma once
// File services: existence, removal, copy and crash-safe replacement of whole files, and the
// bounded reads every job reads its files by.
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/file_error.h"

namespace platform {

// True when a plain file (not a directory) of exactly this path exists.
bool FileExists(const std::string& path);

// Whether two paths name the same file, existing or not, links followed (one that points at
// nothing yet too).
bool SameFile(const std::string& a, const std::string& b);

// Where a write to path goes: the file its symbolic links lead to, however many there are, also
// when the last one points at a file that does not exist yet (the write creates that file, as
// opening it would). A path that is no link is given back as it is; a loop of links is "Path
// not found".
std::string ResolveLinks(const std::string& path);

// A file a job must leave as it is while it writes another: the data file it works on, the
// class file, the CSV file it reads. `role` names it in messages: "data file", "class file".
struct KeptFile {
    std::string path;
    std::string role;
};

// The kept file that path names (the same file, links resolved, whether it exists or not);
// nothing when it names none of them.
const KeptFile* KeptFileNamedBy(const std::string& path, std::span<const KeptFile> kept);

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

// Opens a plain file (flags as for open: O_RDONLY or O_RDWR, O_CREAT to create a missing one)
// without waiting on it, so that a FIFO or a device never holds the program up; anything but a
// plain file is refused with "Bad file name". The descriptor returned waits as usual again.
int OpenPlainFile(const std::string& path, int flags);
// The same, but -1 when nothing of that name exists (nor, perhaps, the folder it would be in).
int OpenPlainFileIfPresent(const std::string& path, int flags);

// Deletes one plain file; "File not found" when it does not exist.
void DeleteFile(const std::string& path);

// Copies a file byte for byte, replacing the target as ReplaceFileContents does; the bytes go
// through in pieces of a fixed size, so a large file never has to fit in memory. The copy takes
// the source's permissions (a file only its owner may read gives a copy only its owner may
// read), and its owner and group where this process may give them (else the group alone).
void CopyFile(const std::string& from, const std::string& to);

// Replaces the file at path by exactly these bytes so that a crash or a full disk at any moment
// leaves either the old content or the new one, whole: the bytes go to a temporary file in the
// same directory, are flushed to disk and renamed over the target. The rule of every file
// written, whatever job writes it:
// - never one of the kept files (KeptFileError), links resolved;
// - links followed: the file a link points at is replaced (or made), and the link stays;
// - only a plain file: anything else of that name is refused with "Bad file name" and left;
// - locked before a byte is written: a file that another process holds locked (a data file open
//   in zemlok) is refused (FileInUseError) and left as it is; a file that another process makes
//   meanwhile is locked in turn, never replaced unseen. A lock this process holds on the file
//   (FileLock) moves over to the new file.
// The new file keeps the old one's mode, and its owner and group where this process may give
// them (else the group alone). Once the new file is in place, the work files that killed
// replacements left beside it (RemoveLeftoverReplacements) go, under the lock.
void ReplaceFileContents(const std::string& path, std::string_view bytes, std::span<const KeptFile> kept = {});

// The same replacement, with every promise of ReplaceFileContents, for a file whose start
// changes and whose rest stays: the old file's first headLength bytes (zeros past its end; all
// zeros when there is no file) are handed to `edit`, with the old file's length, to be changed in
// place; the new file is the edited head followed by every byte of the old file past headLength,
// copied a piece at a time (the holes of a sparse file stay holes). A file of any size is thus
// rewritten in the memory of its head and one piece.
void ReplaceFileStart(const std::string& path, std::size_t headLength,
                      const std::function<void(std::string& head, std::int64_t oldLength)>& edit,
                      std::span<const KeptFile> kept = {});

// Removes what replacements of this file left when their run was killed before the rename: the
// plain files named like its temporary files (".NAME.zemlok-" and six letters or digits) in
// its directory. Nothing else is touched; a leftover that cannot be removed stays.
void RemoveLeftoverReplacements(const std::string& path);

// The whole content of a file ("File not found" when missing).
std::string ReadWholeFile(const std::string& path);

// The first bytes of a plain file, as the jobs read their files: no more than they use, whatever
// size the system gives the file (a file of /proc says 0 and may never end).
struct FileStart {
    std::string bytes;         // at most the bytes asked for
    bool whole = true;         // the file ended within them
    std::int64_t length = 0;  // the file's length: that of bytes when whole; else its size as
                              // the system tells it, and at least one byte past bytes
};

// Reads at most maxBytes and one byte more, to tell whether the file ends there ("File not
// found" when missing; "Bad file name" for anything but a plain file).
FileStart ReadFileStart(const std::string& path, std::size_t maxBytes);
// The same, but nothing when no file of that name exists.
std::optional<FileStart> ReadFileStartIfPresent(const std::string& path, std::size_t maxBytes);

// The content of a file of at most maxBytes; nothing when it holds more (reading stops there).
std::optional<std::string> ReadFileUpTo(const std::string& path, std::size_t maxBytes);

}  // namespace platform
