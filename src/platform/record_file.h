#pragma once
// Random-access files of fixed-length records, numbered from 1. Opening a missing file creates it
// empty. Each use opens, works and closes; nothing stays open while the user works.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace platform {

constexpr int RecordLength = 88;
using RecordBytes = std::array<std::uint8_t, RecordLength>;

class RecordFile {
public:
    explicit RecordFile(std::string path);  // throws FileError
    ~RecordFile();
    RecordFile(const RecordFile&) = delete;
    RecordFile& operator=(const RecordFile&) = delete;

    std::int64_t lengthBytes();
    // Record n (from 1); bytes beyond the end of the file read as zeros. n < 1: "Bad record number".
    RecordBytes read(std::int32_t n);
    // Writes record n; a file with fewer records grows.
    void write(std::int32_t n, const RecordBytes& bytes);
    void close();  // throws FileError if the data cannot be written out
    const std::string& path() const { return path_; }

private:
    std::string path_;
    int fd_ = -1;
};

// Record n of the file at path as the file holds it, read without creating the file: nothing
// when no file of that name exists or when the file ends before record n does. Anything but a
// plain file is refused with "Bad file name", as OpenPlainFile refuses it; n < 1 is "Bad record
// number".
std::optional<RecordBytes> ReadHeldRecord(const std::string& path, std::int32_t n);

}  // namespace platform
