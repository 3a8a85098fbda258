#include "platform/file_system.h"

#include <cerrno>

#include "platform/path_parts.h"

namespace platform {

std::string KeptFileRefusal(const std::string& path, const KeptFile& kept) {
    return path + " is the " + kept.role + " itself.  Nothing was written.";
}

const KeptFile* FileSystem::keptFileNamedBy(const std::string& path, std::span<const KeptFile> kept) {
    for (const KeptFile& k : kept)
        if (!k.path.empty() && sameFile(path, k.path)) return &k;
    return nullptr;
}

FileError FileSystem::errorOf(int err, const std::string& path) {
    if (path.empty()) return FileError("Bad file name", path);
    // The system says "no such entry" both for a missing file and for a missing directory on the
    // way to it; the registrar is told which.
    if (err == ENOENT && !directoryExists(ParentDirectory(path))) return FileError("Path not found", path);
    return FileError(MessageForErrno(err), path);
}

FileStart FileSystem::readFileStart(const std::string& path, std::size_t maxBytes) {
    std::optional<FileStart> start = readFileStartIfPresent(path, maxBytes);
    if (!start) fail(ENOENT, path);
    return std::move(*start);
}

std::optional<std::string> FileSystem::readFileUpTo(const std::string& path, std::size_t maxBytes) {
    FileStart start = readFileStart(path, maxBytes);
    if (!start.whole) return std::nullopt;
    return std::move(start.bytes);
}

std::string FileSystem::readWholeFile(const std::string& path) {
    return readFileStart(path, std::string().max_size()).bytes;
}

}  // namespace platform
