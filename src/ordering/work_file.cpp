/*
 * Stores numbered entrant records in a file or, when the data file is that same file, in held_. An
 * open file_ decides which: without one, write and read use held_, so an ordinary work file needs
 * open() first.
 */
#include "ordering/work_file.h"

#include "platform/files.h"

namespace zemlok {

WorkFile::WorkFile(std::string name, const std::string& dataFileName)
    : name_(std::move(name)), isDataFile_(platform::SameFile(dataFileName, name_)) {}

void WorkFile::deleteIfPresent() {
    if (isDataFile_) {
        held_.clear();
        return;
    }
    if (platform::FileExists(name_)) platform::DeleteFile(name_);
}

void WorkFile::open() {
    if (!isDataFile_) file_.emplace(name_);
}

void WorkFile::write(int n, const EntrantRecord& record) {
    if (file_) {
        file_->write(n, EncodeRecord(record));
        return;
    }
    // Skipped numbers become zeroed records: writing record 3 first makes three.
    if (held_.size() < static_cast<std::size_t>(n)) held_.resize(static_cast<std::size_t>(n), platform::RecordBytes{});
    held_[static_cast<std::size_t>(n - 1)] = EncodeRecord(record);
}

EntrantRecord WorkFile::read(int n) {
    if (file_) return DecodeRecord(file_->read(n));
    if (n < 1 || held_.size() < static_cast<std::size_t>(n)) return DecodeRecord(platform::RecordBytes{});
    return DecodeRecord(held_[static_cast<std::size_t>(n - 1)]);
}

void WorkFile::close() {
    // With the records in memory there is nothing to close, and they stay for the next open().
    if (!file_) return;
    file_->close();
    file_.reset();
}

}  // namespace zemlok
