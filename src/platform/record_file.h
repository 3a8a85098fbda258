#pragma once
// Random-access files of fixed-length records, numbered from 1. Opening a missing file creates it
// empty. Each use opens, works and closes; nothing stays open while the user works.
#include <array>
#include <cstdint>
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

}  // namespace platform
