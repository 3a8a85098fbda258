/*
 * Works on paths purely as strings, cutting at the last slash; BesideFile builds on BaseName.
 */
#include "platform/path_parts.h"

#include <filesystem>

namespace platform {

std::string ParentDirectory(const std::string& path) {
    std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    std::size_t end = slash;
    while (end > 0 && path[end - 1] == '/') --end;  // "a//b" -> "a"
    // Only slashes stood before the name, so "//a" gives "/", not an empty text.
    if (end == 0) return "/";
    return path.substr(0, end);
}

std::string BaseName(const std::string& path) {
    std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string JoinPath(std::string_view directory, std::string_view name) {
    std::string out(directory);
    // Tests empty first, since back() on an empty string is undefined.
    if (out.empty() || out.back() != '/') out += '/';
    return out.append(name);
}

std::string BesideFile(const std::string& path, std::string_view ending) {
    const std::string name = BaseName(path);
    // The name is a suffix of path, so this keeps the folder's slash, or nothing for a bare name.
    const std::string folder = path.substr(0, path.size() - name.size());
    return folder + std::filesystem::path(name).stem().string() + std::string(ending);
}

}  // namespace platform
