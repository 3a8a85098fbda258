// The machine's file services: what is there, the bounded reads, and the crash-safe replacement
// every written file goes through.
#include "platform/machine_files.h"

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
#include <utility>
#include <vector>

#include "platform/file_error.h"
#include "platform/machine_locks.h"
#include "platform/path_parts.h"

namespace platform {

MachineFiles::Descriptor::~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
}

struct MachineFiles::OwedFlush {
    OwedFlush(int descriptor, std::string folderPath, std::string shownPath, FlushFailed told)
        : fd(descriptor), folder(std::move(folderPath)), path(std::move(shownPath)), failed(std::move(told)) {}
    ~OwedFlush() {
        if (fd >= 0) ::close(fd);
    }
    OwedFlush(OwedFlush&& other) noexcept
        : fd(std::exchange(other.fd, -1)), folder(std::move(other.folder)), path(std::move(other.path)),
          failed(std::move(other.failed)) {}
    OwedFlush& operator=(OwedFlush&&) = delete;

    int fd;              // open on the copy, apart from the descriptor its lock went through
    std::string folder;  // flushed after the copy
    std::string path;    // the copy as it was given, for its errors
    FlushFailed failed;
};

namespace {

// Keeps the temporary name within the length a directory entry may have.
constexpr std::size_t MaxTempStem = 200;
// What mkostemp puts in place of its six X.
constexpr std::string_view TempSuffixTemplate = "XXXXXX";
// The piece a copy reads and writes at a time.
constexpr std::size_t CopyPiece = 64 * 1024;
// How many links a path may go through before it counts as a loop, as the system counts them.
constexpr int MaxLinks = 40;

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

// Reads from the descriptor into out until the file ends or out holds limit bytes; true when the
// file ended. Bounded by what was read, never by the size the system gives the file. The first
// `told` bytes (the size the system gives and the byte past it, which tells the file ends there)
// are read straight into out, in one read where the file is as told. The rest go in whole
// pieces (a file of /proc, which tells no size, may refuse an odd count) into a piece of their
// own, left as it comes (out grown by a piece for each read would be a piece of zeros written
// each time), and what lies past the limit is dropped.
bool ReadInto(FileSystem& files, int fd, const std::string& path, std::size_t limit, std::string& out,
              std::size_t told = 0) {
    const std::size_t straight = std::min(limit, out.size() + told);
    while (out.size() < straight) {
        const std::size_t at = out.size();
        out.resize(straight);
        const ssize_t n = ::read(fd, out.data() + at, straight - at);
        out.resize(at + static_cast<std::size_t>(std::max<ssize_t>(n, 0)));
        if (n < 0) {
            if (errno == EINTR) continue;
            files.fail(errno, path);
        }
        if (n == 0) return true;
    }
    if (out.size() >= limit) return false;
    const auto piece = std::make_unique_for_overwrite<char[]>(CopyPiece);
    while (out.size() < limit) {
        const ssize_t n = ::read(fd, piece.get(), CopyPiece);
        if (n < 0) {
            if (errno == EINTR) continue;
            files.fail(errno, path);
        }
        if (n == 0) return true;
        out.append(piece.get(), std::min(static_cast<std::size_t>(n), limit - out.size()));
    }
    return false;
}

mode_t NewFileMode() {
    mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

}  // namespace

MachineFiles::MachineFiles() : sys_(ownCalls_) {}

MachineFiles::MachineFiles(std::string workingFolder, SystemCalls* calls)
    : folder_(std::move(workingFolder)), sys_(calls != nullptr ? *calls : ownCalls_) {}

MachineFiles::~MachineFiles() {
    try {
        settlePending();
    } catch (...) {
        // A copy's handler that fails in its turn: the program is ending.
    }
}

std::string MachineFiles::placed(const std::string& path) const {
    if (folder_.empty() || path.empty() || path.front() == '/') return path;
    return JoinPath(folder_, path);
}

bool MachineFiles::statOf(const std::string& path, struct stat& st) const {
    return ::stat(placed(path).c_str(), &st) == 0;
}

bool MachineFiles::lstatOf(const std::string& path, struct stat& st) const {
    return ::lstat(placed(path).c_str(), &st) == 0;
}

// --- What is there -----------------------------------------------------------------------------

PathKind MachineFiles::kindOf(const std::string& path) {
    struct stat st {};
    if (path.empty()) return {PathKind::Missing, ENOENT};
    if (!statOf(path, st)) return {PathKind::Missing, errno == ENOTDIR ? ENOENT : errno};
    if (S_ISREG(st.st_mode)) return {PathKind::PlainFile};
    if (S_ISDIR(st.st_mode)) return {PathKind::Folder};
    return {PathKind::Other};
}

std::string MachineFiles::resolveLinks(const std::string& path) {
    std::string current = path;
    for (int hop = 0; hop <= MaxLinks; ++hop) {
        struct stat st {};
        if (!lstatOf(current, st) || !S_ISLNK(st.st_mode)) return current;
        std::string target(PATH_MAX, '\0');
        const ssize_t n = ::readlink(placed(current).c_str(), target.data(), target.size());
        if (n < 0) fail(errno, path);
        target.resize(static_cast<std::size_t>(n));
        // A relative link counts from the folder the link lies in.
        current = target.starts_with('/') ? target : JoinPath(ParentDirectory(current), target);
    }
    fail(ELOOP, path);
}

bool MachineFiles::sameFile(const std::string& a, const std::string& b) {
    struct stat sa {}, sb {};
    if (statOf(a, sa) && statOf(b, sb)) return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
    // A file still to be made: the names compared where a write would make it, so that a link
    // pointing at nothing yet is the name it points at.
    const auto whereWritten = [this](const std::string& path) {
        try {
            return placed(resolveLinks(path));
        } catch (const FileError&) {
            return placed(path);
        }
    };
    const std::string wa = whereWritten(a), wb = whereWritten(b);
    // Names that end in different file names are different entries, whatever folders lead to
    // them: no folder on the way need be looked up (a backup beside the data file).
    const auto fileName = [](const std::string& path) {
        const std::string name = BaseName(path);
        return name == "." || name == ".." ? std::string() : name;
    };
    if (!fileName(wa).empty() && !fileName(wb).empty() && fileName(wa) != fileName(wb)) return false;
    std::error_code ea, eb;
    const auto ca = std::filesystem::weakly_canonical(wa, ea);
    const auto cb = std::filesystem::weakly_canonical(wb, eb);
    return !ea && !eb && ca == cb;
}

// --- Opening and reading -----------------------------------------------------------------------

int MachineFiles::openPlainFile(const std::string& path, int flags) {
    const int fd = openPlainFileIfPresent(path, flags);
    if (fd < 0) fail(ENOENT, path);
    return fd;
}

int MachineFiles::openPlainFileIfPresent(const std::string& path, int flags) {
    if (path.empty()) fail(EINVAL, path);
    // Anything but a plain file (a directory, a FIFO, a device, a socket) holds no roster or text
    // for the program: the registrar is told the name is wrong, as for a directory.
    const auto notAPlainFile = [&] { fail(EISDIR, path); };
    const std::string at = placed(path);
    int fd = ::open(at.c_str(), flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
    if (fd < 0) {
        int err = errno;
        if (err == ENOENT) return -1;
        // A socket cannot be opened at all; it is no missing disk either.
        struct stat st {};
        if (err == ENXIO && ::stat(at.c_str(), &st) == 0 && S_ISSOCK(st.st_mode)) notAPlainFile();
        fail(err, path);
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        int err = errno;
        ::close(fd);
        fail(err, path);
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        notAPlainFile();
    }
    // A plain file's reads and writes wait for the disk, as they should.
    const int status = ::fcntl(fd, F_GETFL);
    if (status >= 0) ::fcntl(fd, F_SETFL, status & ~O_NONBLOCK);
    return fd;
}

std::optional<FileStart> MachineFiles::readFileStartIfPresent(const std::string& path, std::size_t maxBytes) {
    const int opened = openPlainFileIfPresent(path, O_RDONLY);
    if (opened < 0) return std::nullopt;
    const Descriptor fd(opened);
    struct stat st {};
    // The size only sets memory aside and sizes the first read; the reading stops at the limit
    // and at the file's end whatever it says.
    const std::size_t size =
        ::fstat(fd.get(), &st) == 0 && st.st_size > 0 ? static_cast<std::size_t>(st.st_size) : 0;
    // One byte past what is asked for tells whether the file ends there.
    const std::size_t limit = maxBytes < std::string().max_size() ? maxBytes + 1 : maxBytes;
    FileStart out;
    out.size = static_cast<std::int64_t>(size);
    const std::size_t told = size > 0 ? size + 1 : 0;  // with the byte past it
    out.bytes.reserve(std::min(limit, told));
    ReadInto(*this, fd.get(), path, limit, out.bytes, told);
    out.whole = out.bytes.size() <= maxBytes;
    if (out.whole) {
        out.length = static_cast<std::int64_t>(out.bytes.size());
    } else {
        out.bytes.resize(maxBytes);
        out.length = std::max(static_cast<std::int64_t>(size), static_cast<std::int64_t>(maxBytes) + 1);
    }
    return out;
}

// --- Copying and replacing ---------------------------------------------------------------------

// Copies the bytes of `in` from offset `from` to its end into `out`, starting at offset `at`, a
// piece at a time, so that a file of any size goes through in the memory of one piece; `out`
// ends at `at` plus the bytes copied. The holes of a sparse file are passed over, not read, and
// stay holes (a file of 3 GB of nothing is copied in an instant, and takes no room). A file that
// tells no size (of /proc) is read to its end.
void MachineFiles::copyRest(int in, const std::string& inPath, std::int64_t from, int out, const std::string& outPath,
                            std::int64_t at) {
    struct stat st {};
    if (::fstat(in, &st) != 0) fail(errno, inPath);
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
                fail(errno, inPath);
            }
            if (n == 0) {
                ended = true;
                break;
            }
            if (!sys_.pwriteAll(out, piece.get(), static_cast<std::size_t>(n), static_cast<off_t>(at + (pos - from))))
                fail(errno, outPath);
            pos += n;
        }
    }
    // A hole at the end holds no data to copy; the length says where the file ends.
    if (::fstat(in, &st) != 0) fail(errno, inPath);
    const std::int64_t end = std::max<std::int64_t>(pos, st.st_size);
    if (end > from && ::ftruncate(out, static_cast<off_t>(at + (end - from))) != 0) fail(errno, outPath);
}

void MachineFiles::flushFolder(const std::string& dir, const std::string& path) {
    // The rename is done: whatever fails now leaves the new content in place, not sure on disk.
    const auto notSure = [&](int err) { throw NotSureOnDiskError(errorOf(err, path).what(), path); };
    int dfd = ::open(placed(dir).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd < 0) notSure(errno);
    int rc = sys_.fsync(dfd);
    int err = errno;
    ::close(dfd);
    // Some file systems cannot flush a directory; the rename itself has been done.
    if (rc != 0 && err != EINVAL && err != ENOTSUP) notSure(err);
}

// The new file takes the owner and group of `like` where this process may give them away
// (the superuser), else the group alone (a member of the file's group may keep it), so that a
// shared file stays shared; then its mode bits of modeBits. The mode comes last: a change of
// owner clears the set-user-ID and set-group-ID bits. Without `like`, a new file's mode.
void MachineFiles::TakeOwnerAndMode(int fd, const struct stat* like, mode_t modeBits) {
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

void MachineFiles::replaceWith(const std::string& path, std::span<const KeptFile> kept,
                               const std::function<void(int fd)>& writeContent, const struct stat* copyOf,
                               const FlushFailed& flushFailed) {
    settlePending();
    if (path.empty()) fail(EINVAL, path);
    if (const KeptFile* k = keptFileNamedBy(path, kept)) throw KeptFileError(path, k->role);
    const std::string target = resolveLinks(path);
    const std::string targetAt = placed(target);

    struct stat st {};
    const bool exists = ::stat(targetAt.c_str(), &st) == 0;
    if (exists && !S_ISREG(st.st_mode)) fail(EISDIR, path);
    // A file the user made read-only is not replaced behind its back.
    if (exists && ::access(targetAt.c_str(), W_OK) != 0 && (errno == EACCES || errno == EROFS)) fail(errno, path);
    LockedReplacement lock(*this, target, path);

    const std::string dir = ParentDirectory(target);
    std::string temp = placed(dir + "/" + TempPrefix(target) + std::string(TempSuffixTemplate));
    int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) fail(errno, path);
    // Owed flushes go through a descriptor of their own, opened while the new file is still this
    // user's to read: one shared with the lock's would keep the file locked until they are made.
    // Where none can be had, the flushes are made now, as for any replacement.
    int owedFd = flushFailed ? ::open(temp.c_str(), O_RDONLY | O_CLOEXEC) : -1;

    auto failed = [&](int err) { fail(err, path); };
    try {
        // A copy takes its source's permissions (never its set-user-ID bits: a copy is no
        // program run as its owner); a replacement all of the mode of the file it replaces.
        if (copyOf != nullptr) TakeOwnerAndMode(fd, copyOf, 0777);
        else TakeOwnerAndMode(fd, exists ? &st : nullptr, 07777);
        writeContent(fd);
        if (owedFd < 0 && sys_.fsync(fd) != 0) failed(errno);
        lock.lockNewFile(fd);
        int rc = ::close(fd);
        fd = -1;
        if (rc != 0 && errno != EINTR) failed(errno);
        bool renamed = false;
        if (lock.createsTarget()) {
            // The file is new: another copy that made it meanwhile keeps it, locked or not.
            if (sys_.renameNoReplace(temp.c_str(), targetAt.c_str()) == 0) renamed = true;
            else if (errno == EEXIST) lock.lockAppearedTarget();
            // A file system that cannot refuse to replace lets the plain rename below decide;
            // any other failure is the rename's own.
            else if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP) failed(errno);
        }
        if (!renamed && sys_.rename(temp.c_str(), targetAt.c_str()) != 0) failed(errno);
    } catch (...) {
        if (fd >= 0) ::close(fd);
        if (owedFd >= 0) ::close(owedFd);
        sys_.unlink(temp.c_str());
        throw;
    }
    lock.handOver();
    if (owedFd >= 0) owed_.emplace_back(owedFd, dir, path, flushFailed);
    else flushFolder(dir, path);
    // Work files that killed replacements left beside the file go with every replacement of
    // it, whichever job writes it: only under the file's lock (its own, or the one of this file
    // system that has just moved over), which no copy still at work on the file would have let
    // this one take. Without locks (a file system that keeps none) they stay.
    if (lock.holdsTarget()) removeLeftoverReplacements(target);
}

void MachineFiles::replaceFileContents(const std::string& path, std::string_view bytes,
                                       std::span<const KeptFile> kept) {
    replaceWith(path, kept, [&](int fd) {
        if (!sys_.writeAll(fd, bytes.data(), bytes.size())) fail(errno, path);
    });
}

void MachineFiles::replaceFileStart(const std::string& path, std::size_t headLength, const HeadEdit& edit,
                                    std::span<const KeptFile> kept) {
    replaceWith(path, kept, [&](int fd) {
        // The old file is read under the lock the replacement holds, so the head and the rest
        // come from one and the same file.
        const int opened = openPlainFileIfPresent(path, O_RDONLY);
        const Descriptor old(opened);
        std::string head;
        std::int64_t oldLength = 0;
        if (opened >= 0) {
            head.reserve(headLength);
            ReadInto(*this, old.get(), path, headLength, head);
            struct stat st {};
            if (::fstat(old.get(), &st) != 0) fail(errno, path);
            oldLength = std::max<std::int64_t>(st.st_size, static_cast<std::int64_t>(head.size()));
        }
        head.resize(headLength, '\0');
        edit(head, oldLength);
        if (!sys_.writeAll(fd, head.data(), head.size())) fail(errno, path);
        if (opened >= 0 && oldLength > static_cast<std::int64_t>(headLength))
            copyRest(old.get(), path, static_cast<std::int64_t>(headLength), fd, path,
                     static_cast<std::int64_t>(head.size()));
    });
}

void MachineFiles::copyFile(const std::string& from, const std::string& to, FlushFailed flushFailed) {
    const Descriptor in(openPlainFile(from, O_RDONLY));
    // The copy is as private as its source: a backup of a file only its owner may read is no
    // file for everyone else to read.
    struct stat source {};
    if (::fstat(in.get(), &source) != 0) fail(errno, from);
    replaceWith(to, {}, [&](int out) { copyRest(in.get(), from, 0, out, to, 0); }, &source, flushFailed);
}

void MachineFiles::copyFileFrom(const FileStart& start, const std::string& from, const std::string& to,
                                FlushFailed flushFailed) {
    struct stat source {};
    if (!statOf(from, source)) fail(errno, from);
    if (!S_ISREG(source.st_mode)) fail(EISDIR, from);
    replaceWith(
        to, {},
        [&](int out) {
            if (!sys_.writeAll(out, start.bytes.data(), start.bytes.size())) fail(errno, to);
            if (start.whole) return;
            // The file goes on past what was read: the rest from the file, a piece at a time.
            const Descriptor in(openPlainFile(from, O_RDONLY));
            const auto read = static_cast<std::int64_t>(start.bytes.size());
            copyRest(in.get(), from, read, out, to, read);
        },
        &source, flushFailed);
}

void MachineFiles::settlePending() {
    // Taken out first: each is owed once, and a handler told of a failure may write a file itself.
    std::vector<OwedFlush> owed = std::move(owed_);
    owed_.clear();
    for (OwedFlush& copy : owed) {
        const int fd = std::exchange(copy.fd, -1);
        const int rc = sys_.fsync(fd);
        const int err = errno;
        ::close(fd);
        try {
            if (rc != 0) fail(err, copy.path);
            flushFolder(copy.folder, copy.path);
        } catch (const FileError& e) {
            copy.failed(e);
        }
    }
}

void MachineFiles::deleteFile(const std::string& path) {
    settlePending();
    if (path.empty()) fail(EINVAL, path);
    if (sys_.unlink(placed(path).c_str()) != 0) fail(errno, path);
}

void MachineFiles::removeLeftoverReplacements(const std::string& path) {
    if (path.empty()) return;
    std::string target;
    try {
        target = resolveLinks(path);
    } catch (const FileError&) {
        return;  // a loop of links leads to no file
    }
    const std::string dir = ParentDirectory(target);
    const std::string prefix = TempPrefix(target);
    // Read with the system's own calls: the error-code forms of std::filesystem's directory
    // iterator end the program outright when memory runs out, instead of throwing.
    std::vector<std::string> leftovers;
    {
        const std::unique_ptr<DIR, int (*)(DIR*)> folder(::opendir(placed(dir).c_str()), ::closedir);
        if (!folder) return;  // a folder that cannot be read holds nothing to clear
        while (const dirent* entry = ::readdir(folder.get())) {
            const std::string_view name = entry->d_name;
            if (!name.starts_with(prefix) || !IsTempSuffix(name.substr(prefix.size()))) continue;
            const std::string leftover = JoinPath(dir, std::string(name));
            // The entry itself, not what a link points at: only a file the replacement made.
            struct stat st {};
            if (lstatOf(leftover, st) && S_ISREG(st.st_mode)) leftovers.push_back(leftover);
        }
    }
    for (const std::string& leftover : leftovers) {
        if (!sameFile(leftover, target)) sys_.unlink(placed(leftover).c_str());
    }
}

}  // namespace platform
