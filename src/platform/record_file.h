#pragma once
// Random-access files of fixed-length records, numbered from 1, as the work files are used: each
// use opens (FileSystem::openRecordFile, which creates a missing file empty), works and closes;
// nothing stays open while the user works.
#include <array>
#include <cstdint>
#include <string>

namespace platform {

constexpr int RecordLength = 88;
using RecordBytes = std::array<std::uint8_t, RecordLength>;

class RecordFile {
public:
    virtual ~RecordFile() = default;

    virtual std::int64_t lengthBytes() = 0;
    // Record n (from 1); bytes beyond the end of the file read as zeros. n < 1: "Bad record number".
    virtual RecordBytes read(std::int32_t n) = 0;
    // Writes record n; a file with fewer records grows.
    virtual void write(std::int32_t n, const RecordBytes& bytes) = 0;
    virtual void close() = 0;  // throws FileError if the data cannot be written out
    virtual const std::string& path() const = 0;
};

}  // namespace platform
