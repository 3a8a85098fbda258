#include "platform/record_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/file_error.h"
#include "platform/files.h"
#include "platform/sys_calls.h"

namespace platform {
namespace {

off_t RecordOffset(std::int32_t n) {
    return static_cast<off_t>(n - 1) * RecordLength;
}

// Reads record n into out as far as the file holds it; returns how many bytes it held.
std::size_t ReadRecordAt(int fd, const std::string& path, std::int32_t n, RecordBytes& out) {
    std::size_t got = 0;
    while (got < out.size()) {
        ssize_t r = ::pread(fd, out.data() + got, out.size() - got, RecordOffset(n) + static_cast<off_t>(got));
        if (r < 0) {
            if (errno == EINTR) continue;
            ThrowFileError(errno, path);
        }
        if (r == 0) break;
        got += static_cast<std::size_t>(r);
    }
    return got;
}

}  // namespace

RecordFile::RecordFile(std::string path) : path_(std::move(path)) {
    fd_ = OpenPlainFile(path_, O_RDWR | O_CREAT);
}

RecordFile::~RecordFile() {
    if (fd_ >= 0) ::close(fd_);
}

std::int64_t RecordFile::lengthBytes() {
    struct stat st {};
    if (::fstat(fd_, &st) != 0) ThrowFileError(errno, path_);
    return static_cast<std::int64_t>(st.st_size);
}

RecordBytes RecordFile::read(std::int32_t n) {
    if (n < 1) throw FileError("Bad record number", path_);
    RecordBytes out{};  // whatever lies past the end of the file stays zero
    ReadRecordAt(fd_, path_, n, out);
    return out;
}

std::optional<RecordBytes> ReadHeldRecord(const std::string& path, std::int32_t n) {
    if (n < 1) throw FileError("Bad record number", path);
    const int fd = OpenPlainFileIfPresent(path, O_RDONLY);
    if (fd < 0) return std::nullopt;
    RecordBytes out{};
    std::size_t got = 0;
    try {
        got = ReadRecordAt(fd, path, n, out);
    } catch (...) {
        ::close(fd);
        throw;
    }
    ::close(fd);
    if (got < out.size()) return std::nullopt;
    return out;
}

void RecordFile::write(std::int32_t n, const RecordBytes& bytes) {
    if (n < 1) throw FileError("Bad record number", path_);
    if (!sys::PWriteAll(fd_, bytes.data(), bytes.size(), RecordOffset(n))) {
        ThrowFileError(errno, path_);
    }
}

void RecordFile::close() {
    if (fd_ < 0) return;
    int fd = fd_;
    fd_ = -1;
    // A failing close can be the first report of a write the device refused.
    if (::close(fd) != 0 && errno != EINTR) ThrowFileError(errno, path_);
}

}  // namespace platform
