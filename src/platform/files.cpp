#include "platform/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <limits>
#include <memory>
#include <system_error>
#include <vector>

#include "platform/file_error.h"
#include "platform/file_lock.h"
#include "platform/path_parts.h"
#include "platform/sys_calls.h"

namespace platform {
namespace {

// Keeps the temporary name within the length a directory entry may have.
constexpr std::size_t MaxTempStem = 200;
// What mkostemp puts in place of its six X.
constexpr std::string_view TempSuffixTemplate = "XXXXXX";
// The piece a copy reads and writes at a time.
constexpr std::size_t CopyPiece = 64 * 1024;

// A descriptor closed when it goes out of scope.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

// The start of the names of a target's temporary files: ".NAME.zemlok-", beside the target.
std::string TempPrefix(const std::string& target) {
    return "." + BaseName(target).substr(0, MaxTempStem) + ".zemlok-";
}

bool IsTempSuffix(std::string_view text) {
    if (text.size() != TempSuffixTemplate.size()) return false;
    for (char c : text) {
        const bool alnum = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (!alnum) return false;
    }
    return true;
}

// Anything but a plain file (a directory, a FIFO, a device, a socket) holds no roster or text
// for the program: the registrar is told the name is wrong, as for a directory.
[[noreturn]] void ThrowNotAPlainFile(const std::string& path) { ThrowFileError(EISDIR, path); }

// Reads from the descriptor into out until the file ends or out holds limit bytes; true when the
// file ended. Bounded by what was read, never by the size the system gives the file. The reads
// go in whole pieces (a file of /proc may refuse an odd count) into a piece of their own, left
// as it comes (out grown by a piece for each read would be a piece of zeros written each time),
// and what lies past the limit is dropped.
bool ReadInto(int fd, const std::string& path, std::size_t limit, std::string& out) {
    const auto piece = std::make_unique_for_overwrite<char[]>(CopyPiece);
    while (out.size() < limit) {
        const ssize_t n = ::read(fd, piece.get(), CopyPiece);
        if (n < 0) {
            if (errno == EINTR) continue;
            ThrowFileError(errno, path);
        }
        if (n == 0) return true;
        out.append(piece.get(), std::min(static_cast<std::size_t>(n), limit - out.size()));
    }
    return false;
}

// The size the system gives an open file, as a hint for the memory to set aside: 0 when it tells
// none.
std::size_t SizeHint(int fd) {
    struct stat st {};
    if (::fstat(fd, &st) != 0 || st.st_size < 0) return 0;
    return static_cast<std::size_t>(st.st_size);
}

// Copies the bytes of `in` from offset `from` to its end into `out`, starting at offset `at`, a
// piece at a time, so that a file of any size goes through in the memory of one piece; `out`
// ends at `at` plus the bytes copied. The holes of a sparse file are passed over, not read, and
// stay holes (a file of 3 GB of nothing is copied in an instant, and takes no room). A file that
// tells no size (of /proc) is read to its end.
void CopyRest(int in, const std::string& inPath, std::int64_t from, int out, const std::string& outPath,
              std::int64_t at) {
    struct stat st {};
    if (::fstat(in, &st) != 0) ThrowFileError(errno, inPath);
    const bool sparse = static_cast<std::int64_t>(st.st_blocks) * 512 < static_cast<std::int64_t>(st.st_size);
    const auto piece = std::make_unique_for_overwrite<char[]>(CopyPiece);
    std::int64_t pos = from;
    for (bool ended = false; !ended;) {
        std::int64_t data = pos, hole = std::numeric_limits<std::int64_t>::max();
        if (sparse) {
            const off_t found = ::lseek(in, static_cast<off_t>(pos), SEEK_DATA);
            if (found < 0 && errno == ENXIO) break;  // nothing but a hole from here to the end
            if (found >= 0) {
                data = found;
                const off_t gap = ::lseek(in, found, SEEK_HOLE);
                if (gap >= 0) hole = gap;
            }
        }
        pos = data;
        while (pos < hole) {
            const std::size_t want = static_cast<std::size_t>(std::min<std::int64_t>(CopyPiece, hole - pos));
            const ssize_t n = ::pread(in, piece.get(), want, static_cast<off_t>(pos));
            if (n < 0) {
                if (errno == EINTR) continue;
                ThrowFileError(errno, inPath);
            }
            if (n == 0) {
                ended = true;
                break;
            }
            if (!sys::PWriteAll(out, piece.get(), static_cast<std::size_t>(n), static_cast<off_t>(at + (pos - from))))
                ThrowFileError(errno, outPath);
            pos += n;
        }
    }
    // A hole at the end holds no data to copy; the length says where the file ends.
    if (::fstat(in, &st) != 0) ThrowFileError(errno, inPath);
    const std::int64_t end = std::max<std::int64_t>(pos, st.st_size);
    if (end > from && ::ftruncate(out, static_cast<off_t>(at + (end - from))) != 0) ThrowFileError(errno, outPath);
}

mode_t NewFileMode() {
    mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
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

// The new file takes the owner and group of `like` where this process may give them away
// (the superuser), else the group alone (a member of the file's group may keep it), so that a
// shared file stays shared; then its mode bits of modeBits. The mode comes last: a change of
// owner clears the set-user-ID and set-group-ID bits. Without `like`, a new file's mode.
void KeepOwnerAndMode(int fd, const struct stat* like, mode_t modeBits) {
    if (like == nullptr) {
        ::fchmod(fd, NewFileMode());
        return;
    }
    if (::fchown(fd, like->st_uid, like->st_gid) != 0 &&
        ::fchown(fd, static_cast<uid_t>(-1), like->st_gid) != 0) {
        // The file becomes this user's, with its group: a group it is not a member of cannot stay.
    }
    ::fchmod(fd, like->st_mode & modeBits);
}

// Where a replacement's owner and mode come from: the file it replaces (all of its mode), or,
// for a copy, the file copied (its permissions: a copy is never a program run as its owner).
struct OwnerAndMode {
    const struct stat* like = nullptr;  // nothing: those of the file replaced, if any
    mode_t modeBits = 07777;
};

// The crash-safe replacement, with the new content written into the temporary file's
// descriptor by writeContent, which throws FileError when it fails.
void ReplaceWith(const std::string& path, std::span<const KeptFile> kept,
                 const std::function<void(int fd)>& writeContent, OwnerAndMode ownerAndMode = {}) {
    if (path.empty()) ThrowFileError(EINVAL, path);
    if (const KeptFile* k = KeptFileNamedBy(path, kept)) throw KeptFileError(path, k->role);
    const std::string target = ResolveLinks(path);

    struct stat st {};
    const bool exists = ::stat(target.c_str(), &st) == 0;
    if (exists && !S_ISREG(st.st_mode)) ThrowNotAPlainFile(path);
    // A file the user made read-only is not replaced behind its back.
    if (exists && ::access(target.c_str(), W_OK) != 0 && (errno == EACCES || errno == EROFS)) {
        ThrowFileError(errno, path);
    }
    LockedReplacement lock(target, path);

    const std::string dir = ParentDirectory(target);
    std::string temp = dir + "/" + TempPrefix(target) + std::string(TempSuffixTemplate);
    int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) ThrowFileError(errno, path);

    auto fail = [&](int err) { ThrowFileError(err, path); };
    try {
        if (ownerAndMode.like != nullptr) KeepOwnerAndMode(fd, ownerAndMode.like, ownerAndMode.modeBits);
        else KeepOwnerAndMode(fd, exists ? &st : nullptr, ownerAndMode.modeBits);
        writeContent(fd);
        if (sys::Fsync(fd) != 0) fail(errno);
        lock.lockNewFile(fd);
        int rc = ::close(fd);
        fd = -1;
        if (rc != 0 && errno != EINTR) fail(errno);
        bool renamed = false;
        if (lock.createsTarget()) {
            // The file is new: another copy that made it meanwhile keeps it, locked or not.
            if (sys::RenameNoReplace(temp.c_str(), target.c_str()) == 0) renamed = true;
            else if (errno == EEXIST) lock.lockAppearedTarget();
            // A file system that cannot refuse to replace lets the plain rename below decide;
            // any other failure is the rename's own.
            else if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP) fail(errno);
        }
        if (!renamed && sys::Rename(temp.c_str(), target.c_str()) != 0) fail(errno);
    } catch (...) {
        if (fd >= 0) ::close(fd);
        sys::Unlink(temp.c_str());
        throw;
    }
    lock.handOver();
    FlushDirectory(dir, path);
    // Work files that killed replacements left beside the file go with every replacement of
    // it, whichever job writes it: only under the file's lock (its own, or the one this process
    // holds and has just moved over), which no copy still at work on the file would have let
    // this one take. Without locks (a file system that keeps none) they stay.
    if (lock.holdsTarget()) RemoveLeftoverReplacements(target);
}

// How many links a path may go through before it counts as a loop, as the system counts them.
constexpr int MaxLinks = 40;

}  // namespace

std::string ResolveLinks(const std::string& path) {
    std::string current = path;
    for (int hop = 0; hop <= MaxLinks; ++hop) {
        struct stat st {};
        if (::lstat(current.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return current;
        std::string target(PATH_MAX, '\0');
        const ssize_t n = ::readlink(current.c_str(), target.data(), target.size());
        if (n < 0) ThrowFileError(errno, path);
        target.resize(static_cast<std::size_t>(n));
        // A relative link counts from the folder the link lies in.
        current = target.starts_with('/') ? target : JoinPath(ParentDirectory(current), target);
    }
    ThrowFileError(ELOOP, path);
}

const KeptFile* KeptFileNamedBy(const std::string& path, std::span<const KeptFile> kept) {
    for (const KeptFile& k : kept)
        if (!k.path.empty() && SameFile(path, k.path)) return &k;
    return nullptr;
}

std::string KeptFileRefusal(const std::string& path, const KeptFile& kept) {
    return path + " is the " + kept.role + " itself.  Nothing was written.";
}

int OpenPlainFile(const std::string& path, int flags) {
    const int fd = OpenPlainFileIfPresent(path, flags);
    if (fd < 0) ThrowFileError(ENOENT, path);
    return fd;
}

int OpenPlainFileIfPresent(const std::string& path, int flags) {
    if (path.empty()) ThrowFileError(EINVAL, path);
    int fd = ::open(path.c_str(), flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
    if (fd < 0) {
        int err = errno;
        if (err == ENOENT) return -1;
        // A socket cannot be opened at all; it is no missing disk either.
        struct stat st {};
        if (err == ENXIO && ::stat(path.c_str(), &st) == 0 && S_ISSOCK(st.st_mode)) ThrowNotAPlainFile(path);
        ThrowFileError(err, path);
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        int err = errno;
        ::close(fd);
        ThrowFileError(err, path);
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        ThrowNotAPlainFile(path);
    }
    // A plain file's reads and writes wait for the disk, as they should.
    const int status = ::fcntl(fd, F_GETFL);
    if (status >= 0) ::fcntl(fd, F_SETFL, status & ~O_NONBLOCK);
    return fd;
}

bool SameFile(const std::string& a, const std::string& b) {
    struct stat sa {}, sb {};
    if (::stat(a.c_str(), &sa) == 0 && ::stat(b.c_str(), &sb) == 0)
        return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
    // A file still to be made: the names compared where a write would make it, so that a link
    // pointing at nothing yet is the name it points at.
    const auto whereWritten = [](const std::string& path) {
        try {
            return ResolveLinks(path);
        } catch (const FileError&) {
            return path;
        }
    };
    std::error_code ea, eb;
    const auto ca = std::filesystem::weakly_canonical(whereWritten(a), ea);
    const auto cb = std::filesystem::weakly_canonical(whereWritten(b), eb);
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
    Descriptor in(OpenPlainFile(from, O_RDONLY));
    // The copy is as private as its source: a backup of a file only its owner may read is no
    // file for everyone else to read.
    struct stat source {};
    if (::fstat(in.get(), &source) != 0) ThrowFileError(errno, from);
    ReplaceWith(to, {}, [&](int out) { CopyRest(in.get(), from, 0, out, to, 0); }, OwnerAndMode{&source, 0777});
}

std::string ReadWholeFile(const std::string& path) {
    Descriptor fd(OpenPlainFile(path, O_RDONLY));
    std::string out;
    ReadInto(fd.get(), path, out.max_size(), out);
    return out;
}

std::optional<FileStart> ReadFileStartIfPresent(const std::string& path, std::size_t maxBytes) {
    const int opened = OpenPlainFileIfPresent(path, O_RDONLY);
    if (opened < 0) return std::nullopt;
    Descriptor fd(opened);
    const std::size_t size = SizeHint(fd.get());
    // One byte past what is asked for tells whether the file ends there.
    const std::size_t limit = maxBytes < std::string().max_size() ? maxBytes + 1 : maxBytes;
    FileStart out;
    // The size only sets memory aside; the reading stops at the limit whatever it says.
    out.bytes.reserve(std::min(limit, size));
    ReadInto(fd.get(), path, limit, out.bytes);
    out.whole = out.bytes.size() <= maxBytes;
    if (out.whole) {
        out.length = static_cast<std::int64_t>(out.bytes.size());
    } else {
        out.bytes.resize(maxBytes);
        out.length = std::max(static_cast<std::int64_t>(size), static_cast<std::int64_t>(maxBytes) + 1);
    }
    return out;
}

FileStart ReadFileStart(const std::string& path, std::size_t maxBytes) {
    std::optional<FileStart> start = ReadFileStartIfPresent(path, maxBytes);
    if (!start) ThrowFileError(ENOENT, path);
    return std::move(*start);
}

std::optional<std::string> ReadFileUpTo(const std::string& path, std::size_t maxBytes) {
    FileStart start = ReadFileStart(path, maxBytes);
    if (!start.whole) return std::nullopt;
    return std::move(start.bytes);
}

void ReplaceFileContents(const std::string& path, std::string_view bytes, std::span<const KeptFile> kept) {
    ReplaceWith(path, kept, [&](int fd) {
        if (!sys::WriteAll(fd, bytes.data(), bytes.size())) ThrowFileError(errno, path);
    });
}

void ReplaceFileStart(const std::string& path, std::size_t headLength,
                      const std::function<void(std::string& head, std::int64_t oldLength)>& edit,
                      std::span<const KeptFile> kept) {
    ReplaceWith(path, kept, [&](int fd) {
        // The old file is read under the lock the replacement holds, so the head and the rest
        // come from one and the same file.
        const int opened = OpenPlainFileIfPresent(path, O_RDONLY);
        const Descriptor old(opened);
        std::string head;
        std::int64_t oldLength = 0;
        if (opened >= 0) {
            head.reserve(headLength);
            ReadInto(old.get(), path, headLength, head);
            struct stat st {};
            if (::fstat(old.get(), &st) != 0) ThrowFileError(errno, path);
            oldLength = std::max<std::int64_t>(st.st_size, static_cast<std::int64_t>(head.size()));
        }
        head.resize(headLength, '\0');
        edit(head, oldLength);
        if (!sys::WriteAll(fd, head.data(), head.size())) ThrowFileError(errno, path);
        if (opened >= 0 && oldLength > static_cast<std::int64_t>(headLength))
            CopyRest(old.get(), path, static_cast<std::int64_t>(headLength), fd, path,
                     static_cast<std::int64_t>(head.size()));
    });
}

void RemoveLeftoverReplacements(const std::string& path) {
    if (path.empty()) return;
    std::string target;
    try {
        target = ResolveLinks(path);
    } catch (const FileError&) {
        return;  // a loop of links leads to no file
    }
    const std::string dir = ParentDirectory(target);
    const std::string prefix = TempPrefix(target);
    // Read with the system's own calls: the error-code forms of std::filesystem's directory
    // iterator end the program outright when memory runs out, instead of throwing.
    std::vector<std::string> leftovers;
    {
        const std::unique_ptr<DIR, int (*)(DIR*)> folder(::opendir(dir.c_str()), ::closedir);
        if (!folder) return;  // a folder that cannot be read holds nothing to clear
        while (const dirent* entry = ::readdir(folder.get())) {
            const std::string_view name = entry->d_name;
            if (!name.starts_with(prefix) || !IsTempSuffix(name.substr(prefix.size()))) continue;
            const std::string leftover = JoinPath(dir, std::string(name));
            // The entry itself, not what a link points at: only a file the replacement made.
            struct stat st {};
            if (::lstat(leftover.c_str(), &st) == 0 && S_ISREG(st.st_mode)) leftovers.push_back(leftover);
        }
    }
    for (const std::string& leftover : leftovers) {
        if (!SameFile(leftover, target)) sys::Unlink(leftover.c_str());
    }
}

}  // namespace platform
