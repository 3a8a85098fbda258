#pragma once
// File services: existence, removal, copy and crash-safe replacement of whole files.
#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

// True when a plain file (not a directory) of exactly this path exists.
bool FileExists(const std::string& path);

// Whether two paths name the same file, existing or not.
bool SameFile(const std::string& a, const std::string& b);

// Deletes one plain file; "File not found" when it does not exist.
void DeleteFile(const std::string& path);

// Copies a file byte for byte, replacing the target.
void CopyFile(const std::string& from, const std::string& to);

// Replaces the file at path by exactly these bytes so that a crash or a full disk at any moment
// leaves either the old content or the new one, whole: the bytes go to a temporary file in the
// same directory, are flushed to disk and renamed over the target.
void ReplaceFileContents(const std::string& path, std::string_view bytes);

// The whole content of a file ("File not found" when missing).
std::string ReadWholeFile(const std::string& path);

}  // namespace platform
