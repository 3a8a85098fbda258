#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "platform/file_error.h"
#include "platform/path_parts.h"
#include "platform/sys_calls.h"

namespace platform {
namespace {

// Keeps the temporary name within the length a directory entry may have.
constexpr std::size_t MaxTempStem = 200;

mode_t NewFileMode() {
    mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// A symbolic link keeps pointing where it did: its target file is the one replaced.
std::string ResolveLink(const std::string& path) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
    char* real = ::realpath(path.c_str(), nullptr);
    if (!real) return path;
    std::string out(real);
    std::free(real);
    return out;
}

void FlushDirectory(const std::string& dir, const std::string& path) {
    int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd < 0) ThrowFileError(errno, path);
    int rc = sys::Fsync(dfd);
    int err = errno;
    ::close(dfd);
    // Some file systems cannot flush a directory; the rename itself has been done.
    if (rc != 0 && err != EINVAL && err != ENOTSUP) ThrowFileError(err, path);
}

}  // namespace

bool SameFile(const std::string& a, const std::string& b) {
    struct stat sa {}, sb {};
    if (::stat(a.c_str(), &sa) == 0 && ::stat(b.c_str(), &sb) == 0)
        return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
    std::error_code ea, eb;
    const auto ca = std::filesystem::weakly_canonical(a, ea);
    const auto cb = std::filesystem::weakly_canonical(b, eb);
    return !ea && !eb && ca == cb;
}

bool FileExists(const std::string& path) {
    struct stat st {};
    return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

void DeleteFile(const std::string& path) {
    if (path.empty()) ThrowFileError(EINVAL, path);
    if (sys::Unlink(path.c_str()) != 0) ThrowFileError(errno, path);
}

void CopyFile(const std::string& from, const std::string& to) {
    ReplaceFileContents(to, ReadWholeFile(from));
}

std::string ReadWholeFile(const std::string& path) {
    if (path.empty()) ThrowFileError(EINVAL, path);
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) ThrowFileError(errno, path);
    std::string out;
    char buf[65536];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR) continue;
            int err = errno;
            ::close(fd);
            ThrowFileError(err, path);
        }
        if (n == 0) break;
        out.append(buf, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return out;
}

void ReplaceFileContents(const std::string& path, std::string_view bytes) {
    if (path.empty()) ThrowFileError(EINVAL, path);
    const std::string target = ResolveLink(path);

    struct stat st {};
    const bool exists = ::stat(target.c_str(), &st) == 0;
    if (exists && S_ISDIR(st.st_mode)) ThrowFileError(EISDIR, path);
    // A file the user made read-only is not replaced behind its back.
    if (exists && ::access(target.c_str(), W_OK) != 0 && (errno == EACCES || errno == EROFS)) {
        ThrowFileError(errno, path);
    }

    const std::string dir = ParentDirectory(target);
    std::string temp = dir + "/." + BaseName(target).substr(0, MaxTempStem) + ".zemlok-XXXXXX";
    int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) ThrowFileError(errno, path);

    auto fail = [&](int err) {
        if (fd >= 0) ::close(fd);
        sys::Unlink(temp.c_str());
        ThrowFileError(err, path);
    };

    // The new file keeps the old one's permissions and, where allowed, its owner.
    ::fchmod(fd, exists ? (st.st_mode & 07777) : NewFileMode());
    if (exists && ::fchown(fd, st.st_uid, st.st_gid) != 0) {
        // Only the superuser may give a file away; the caller's own file stays the caller's.
    }
    if (!sys::WriteAll(fd, bytes.data(), bytes.size())) fail(errno);
    if (sys::Fsync(fd) != 0) fail(errno);
    int rc = ::close(fd);
    fd = -1;
    if (rc != 0 && errno != EINTR) fail(errno);
    if (sys::Rename(temp.c_str(), target.c_str()) != 0) fail(errno);
    FlushDirectory(dir, path);
}

}  // namespace platform
