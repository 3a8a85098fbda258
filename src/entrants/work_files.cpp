#include "entrants/work_files.h"


namespace zemlok {

WorkFile::WorkFile(platform::FileSystem& files, std::string name, const std::string& dataFileName)
    : files_(files), name_(std::move(name)), dataFileName_(dataFileName),
      isDataFile_(files.sameFile(dataFileName, name_)) {}

void WorkFile::deleteIfPresent() {
    if (isDataFile_) {
        held_.clear();
        return;
    }
    if (files_.fileExists(name_)) files_.deleteFile(name_);
}

void WorkFile::open() {
    if (!isDataFile_) file_ = files_.openRecordFile(name_, dataFileName_);
}

void WorkFile::write(int n, const EntrantRecord& record) {
    if (file_) {
        file_->write(n, EncodeRecord(record));
        return;
    }
    if (held_.size() < static_cast<std::size_t>(n)) held_.resize(static_cast<std::size_t>(n), platform::RecordBytes{});
    held_[static_cast<std::size_t>(n - 1)] = EncodeRecord(record);
}

EntrantRecord WorkFile::read(int n) {
    if (file_) return DecodeRecord(file_->read(n));
    if (n < 1 || held_.size() < static_cast<std::size_t>(n)) return DecodeRecord(platform::RecordBytes{});
    return DecodeRecord(held_[static_cast<std::size_t>(n - 1)]);
}

void WorkFile::close() {
    if (!file_) return;
    file_->close();
    file_.reset();
}

void WorkFile::remove() {
    if (isDataFile_) {
        held_.clear();
        return;
    }
    files_.deleteFile(name_);
}

void RewriteThroughWorkFile(EntrantRoster& roster) {
    const int count = roster.RosterCount();
    WorkFile work(roster.files(), RewriteWorkFile, roster.DataFileName());
    // The entrants first go to the work file and come back from it, so that the slots hold
    // exactly what was written out.
    work.open();
    for (int n = 1; n <= count; ++n) work.write(n, roster.Roster(n));
    work.close();
    work.open();
    for (int n = 1; n <= count; ++n) {
        const EntrantRecord back = work.read(n);
        // The same bytes are the same entrant: no change of the roster.
        if (EncodeRecord(back) != EncodeRecord(roster.Roster(n))) roster.SetSlot(n, back);
    }
    work.close();
    // The data file is replaced whole, never deleted first: at every moment it holds either the
    // old entrants or the new ones, while the work file holds the new ones too.
    roster.RewriteRosterFile();
    work.remove();
}

void TouchClassViewWorkFile(platform::FileSystem& files) {
    files.openRecordFile(ClassViewWorkFile)->close();
}

}  // namespace zemlok
