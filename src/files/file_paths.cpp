#include "files/file_paths.h"

#include "platform/path_parts.h"

namespace zemlok {

std::optional<std::string> BackupName(const std::string& fileName) {
    std::string head = fileName.substr(0, 9);
    std::size_t dot = head.find('.');
    if (dot == std::string::npos) return std::nullopt;
    return fileName.substr(0, dot + 1) + "bak";
}

std::optional<std::string> BackupPath(const std::string& directory, const std::string& fileName) {
    std::optional<std::string> name = BackupName(fileName);
    if (!name) return std::nullopt;
    return platform::JoinPath(directory, *name);
}

bool NamesNoSingleFile(const std::string& text) {
    return text.empty() || text.back() == '/' || text.find_first_of("*?") != std::string::npos;
}

}  // namespace zemlok
