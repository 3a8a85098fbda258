#pragma once
// The path rules of the file dialog and the file commands, with "/" as the separator.
#include <optional>
#include <string>

namespace zemlok {

// The file name up to and including its first ".", looked for among its first nine characters,
// then "bak": "ROSTER.DAT" -> "ROSTER.bak", "A.B" -> "A.bak"; no such "." -> no backup name.
std::optional<std::string> BackupName(const std::string& fileName);

// Where the backup of directory/fileName goes; nothing when the name has no backup name.
std::optional<std::string> BackupPath(const std::string& directory, const std::string& fileName);

// True when a text cannot name one file whatever is on disk: empty, ending in "/", or holding
// "*" or "?".
bool NamesNoSingleFile(const std::string& text);

}  // namespace zemlok
