#include "files/file_paths.h"

#include "platform/path_parts.h"
#include "text/utf8.h"

namespace zemlok {

namespace {

constexpr int BackupDotSearchLength = 9;

}  // namespace

std::optional<std::string> BackupName(const std::string& fileName) {
    // Characters as the registrar reads them, not bytes: "ÄÖÜäö.dat" has its dot sixth. A byte
    // that starts no character counts as one.
    std::size_t pos = 0;
    for (int chars = 0; chars < BackupDotSearchLength && pos < fileName.size(); ++chars) {
        if (fileName[pos] == '.') return fileName.substr(0, pos + 1) + "bak";
        text::DecodeUtf8At(fileName, pos);
    }
    return std::nullopt;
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
