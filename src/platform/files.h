#pragma once
// File services: existence, removal, copy and crash-safe replacement of whole files.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// True when a plain file (not a directory) of exactly this path exists.
bool FileExists(const std::string& path);

// Whether two paths name the same file, existing or not.
bool SameFile(const std::string& a, const std::string& b);

// Opens a plain file (flags as for open: O_RDONLY or O_RDWR, O_CREAT to create a missing one)
// without waiting on it, so that a FIFO or a device never holds the program up; anything but a
// plain file is refused with "Bad file name". The descriptor returned waits as usual again.
int OpenPlainFile(const std::string& path, int flags);
// The same, but -1 when nothing of that name exists (nor, perhaps, the folder it would be in).
int OpenPlainFileIfPresent(const std::string& path, int flags);

// Deletes one plain file; "File not found" when it does not exist.
void DeleteFile(const std::string& path);

// Copies a file byte for byte, replacing the target as ReplaceFileContents does; the bytes go
// through in pieces of a fixed size, so a large file never has to fit in memory.
void CopyFile(const std::string& from, const std::string& to);

// Replaces the file at path by exactly these bytes so that a crash or a full disk at any moment
// leaves either the old content or the new one, whole: the bytes go to a temporary file in the
// same directory, are flushed to disk and renamed over the target. The new file keeps the old
// one's mode, and its owner and group where this process may give them (else the group alone);
// a lock this process holds on the file (FileLock) moves over to the new file.
void ReplaceFileContents(const std::string& path, std::string_view bytes);

// Removes what replacements of this file left when their run was killed before the rename: the
// plain files named like its temporary files (".NAME.zemlok-" and six letters or digits) in
// its directory. Nothing else is touched; a leftover that cannot be removed stays.
void RemoveLeftoverReplacements(const std::string& path);

// The whole content of a file ("File not found" when missing).
std::string ReadWholeFile(const std::string& path);

// The content of a file of at most maxBytes; nothing when it holds more (reading stops there).
std::optional<std::string> ReadFileUpTo(const std::string& path, std::size_t maxBytes);

// The first bytes of a file: all of it when it is shorter than maxBytes, else its first maxBytes.
// Never creates it ("File not found" when missing).
std::string ReadFileStart(const std::string& path, std::size_t maxBytes);

}  // namespace platform
