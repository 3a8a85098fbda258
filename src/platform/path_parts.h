#pragma once
// Splitting a path into its directory and its last name, as the file layer needs it.
#include <string>

namespace platform {

// The directory part of a path: "." for a bare name, "/" for a name in the root.
std::string ParentDirectory(const std::string& path);
// The last name of a path (empty when the path ends with "/").
std::string BaseName(const std::string& path);
// True when a directory of this path exists.
bool DirectoryExists(const std::string& path);

}  // namespace platform
