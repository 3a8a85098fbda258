// The machine's record files: the work files written in place, and a record read as the data
// file holds it.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/file_error.h"
#include "platform/machine_files.h"

namespace platform {
namespace {

off_t RecordOffset(std::int32_t n) { return static_cast<off_t>(n - 1) * RecordLength; }

// Reads record n into out as far as the file holds it; returns how many bytes it held.
std::size_t ReadRecordAt(FileSystem& files, int fd, const std::string& path, std::int32_t n, RecordBytes& out) {
    std::size_t got = 0;
    while (got < out.size()) {
        ssize_t r = ::pread(fd, out.data() + got, out.size() - got, RecordOffset(n) + static_cast<off_t>(got));
        if (r < 0) {
            if (errno == EINTR) continue;
            files.fail(errno, path);
        }
        if (r == 0) break;
        got += static_cast<std::size_t>(r);
    }
    return got;
}

class MachineRecordFile final : public RecordFile {
public:
    MachineRecordFile(FileSystem& files, SystemCalls& sys, std::string path, int fd)
        : files_(files), sys_(sys), path_(std::move(path)), fd_(fd) {}
    ~MachineRecordFile() override {
        if (fd_ >= 0) ::close(fd_);
    }

    std::int64_t lengthBytes() override {
        struct stat st {};
        if (::fstat(fd_, &st) != 0) files_.fail(errno, path_);
        return static_cast<std::int64_t>(st.st_size);
    }

    RecordBytes read(std::int32_t n) override {
        if (n < 1) throw FileError("Bad record number", path_);
        RecordBytes out{};  // whatever lies past the end of the file stays zero
        ReadRecordAt(files_, fd_, path_, n, out);
        return out;
    }

    void write(std::int32_t n, const RecordBytes& bytes) override {
        if (n < 1) throw FileError("Bad record number", path_);
        files_.settlePending();
        if (!sys_.pwriteAll(fd_, bytes.data(), bytes.size(), RecordOffset(n))) files_.fail(errno, path_);
    }

    void close() override {
        if (fd_ < 0) return;
        int fd = fd_;
        fd_ = -1;
        // A failing close can be the first report of a write the device refused.
        if (::close(fd) != 0 && errno != EINTR) files_.fail(errno, path_);
    }

    const std::string& path() const override { return path_; }
    int descriptor() const { return fd_; }

private:
    FileSystem& files_;
    SystemCalls& sys_;
    std::string path_;
    int fd_;
};

}  // namespace

std::unique_ptr<RecordFile> MachineFiles::openRecordFile(const std::string& path, const std::string& copyOf) {
    auto file = std::make_unique<MachineRecordFile>(*this, sys_, path, openPlainFile(path, O_RDWR | O_CREAT));
    // A copy of the roster is as private as the data file it copies.
    struct stat source {};
    if (!copyOf.empty() && statOf(copyOf, source) && S_ISREG(source.st_mode))
        TakeOwnerAndMode(file->descriptor(), &source, 0777);
    return file;
}

std::optional<RecordBytes> MachineFiles::readHeldRecord(const std::string& path, std::int32_t n) {
    if (n < 1) throw FileError("Bad record number", path);
    const int opened = openPlainFileIfPresent(path, O_RDONLY);
    if (opened < 0) return std::nullopt;
    const Descriptor fd(opened);
    RecordBytes out{};
    if (ReadRecordAt(*this, fd.get(), path, n, out) < out.size()) return std::nullopt;
    return out;
}

}  // namespace platform
