#pragma once
// Directory paths as the directory and file lists hold them: absolute, "/" separators, no
// trailing "/" except for the root itself.
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Makes a path absolute against `base` and removes empty, "." and ".." components.
std::string NormaliseDirPath(std::string_view path, std::string_view base);
// The components of a normalised path ("/" has none).
std::vector<std::string> PathComponents(std::string_view path);
// Ordering of names by character without regard to the case of any letter, so that "Ärger.dat"
// comes after "zoo.dat" (ties broken by the exact text, so it is total).
bool NameLess(const std::string& a, const std::string& b);

}  // namespace platform
