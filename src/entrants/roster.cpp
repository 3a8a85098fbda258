#include "entrants/roster.h"

#include <algorithm>
#include <optional>

#include "entrants/roster_file_content.h"
#include "platform/file_error.h"
#include "platform/files.h"
#include "platform/record_file.h"

namespace zemlok {

namespace {

// The copy that a delete's rebuild goes through, in the current directory.
constexpr const char* RewriteTempName = "t2m3mp7.tmp";

}  // namespace

std::int64_t RecordCountForLength(std::int64_t lengthBytes) {
    const std::int64_t whole = lengthBytes / platform::RecordLength;
    const std::int64_t rest = lengthBytes % platform::RecordLength;
    const std::int64_t twice = 2 * rest;
    if (twice > platform::RecordLength) return whole + 1;
    if (twice == platform::RecordLength && whole % 2 == 1) return whole + 1;
    return whole;
}

bool FileHoldsEntrantRecords(const std::string& path) {
    if (!platform::FileExists(path)) return true;
    try {
        return HoldsEntrantRecords(platform::ReadFileStart(path, RosterFileLeadingBytes).bytes);
    } catch (const platform::FileError&) {
        return true;
    }
}

// --- what it holds ---------------------------------------------------------------------------

const EntrantRecord& EntrantRoster::Roster(int n) const {
    // A slot number outside the roster ends the program with a message instead of reaching
    // memory beyond it.
    if (n < 0 || n > RosterCapacity) throw platform::SubscriptError(dataFileName_);
    return slots_[static_cast<std::size_t>(n)];
}

std::span<const EntrantRecord> EntrantRoster::Entrants() const {
    return std::span<const EntrantRecord>(slots_).subspan(1, static_cast<std::size_t>(heldCount()));
}

int EntrantRoster::heldCount() const { return std::clamp<int>(count_, 0, RosterCapacity); }

// --- changes in memory -----------------------------------------------------------------------

void EntrantRoster::CreateRoster() {
    slots_.fill(EntrantRecord{});
    ++version_;
}

void EntrantRoster::SetRosterCount(int count) {
    if (count < 0 || count > RosterCapacity) throw platform::SubscriptError(dataFileName_);
    count_ = static_cast<std::int16_t>(count);
    ++version_;
}

void EntrantRoster::SetDataFileName(std::string path) { dataFileName_ = std::move(path); }

void EntrantRoster::SetSlot(int n, const EntrantRecord& record) {
    Roster(n);  // checks n
    slots_[static_cast<std::size_t>(n)] = record;
    ++version_;
}

void EntrantRoster::ClearSlot(int n) { SetSlot(n, ClearedRecord()); }

void EntrantRoster::Reset() {
    CreateRoster();
    count_ = 0;
    dataFileName_.clear();
    dataFileLock_ = platform::FileLock();
}

// --- the data file ---------------------------------------------------------------------------

// Writes slots first..last as records first..last of the data file and keeps every other
// record as it is. The file is replaced whole rather than written in place, so that a failure
// half-way (a full disk, a pulled stick) never leaves some entrants twice and others missing.
void EntrantRoster::writeSlotsIntoFile(int first, int last) {
    std::string bytes;
    if (platform::FileExists(dataFileName_)) {
        bytes = platform::ReadWholeFile(dataFileName_);
    } else {
        // A missing file is created, as opening a record file does; anything else that is not a
        // plain file gets the system's own answer when it is opened.
        platform::RecordFile probe(dataFileName_);
        probe.close();
    }
    if (last < first) return;  // nothing to change: the file keeps its content untouched
    // Entrants held whose records the file no longer holds whole (it was cut short or removed
    // outside the program) go back with this write, rather than zeros before the new record.
    const int wholeRecords = static_cast<int>(bytes.size() / RecordLength);
    const int held = heldCount();
    const std::size_t end = static_cast<std::size_t>(std::max(last, held)) * RecordLength;
    if (bytes.size() < end) bytes.resize(end, '\0');
    const auto put = [&](int n) {
        platform::RecordBytes rec = EncodeRecord(slots_[static_cast<std::size_t>(n)]);
        bytes.replace(static_cast<std::size_t>(n - 1) * RecordLength, RecordLength,
                      reinterpret_cast<const char*>(rec.data()), rec.size());
    };
    for (int n = wholeRecords + 1; n <= held; ++n) put(n);
    for (int n = first; n <= last; ++n) put(n);
    platform::ReplaceFileContents(dataFileName_, bytes);
}

void EntrantRoster::ReadRosterRecord(int n) {
    if (n > RosterCapacity) throw platform::SubscriptError(dataFileName_);
    // The read creates no file, and a record the file does not hold whole (removed or cut
    // short outside the program) leaves the entrant held: zeros read in its place would be
    // written over it for good by the next write, which instead puts it back on disk.
    const std::optional<platform::RecordBytes> bytes = platform::ReadHeldRecord(dataFileName_, n);
    if (!bytes || *bytes == EncodeRecord(slots_[static_cast<std::size_t>(n)])) return;
    slots_[static_cast<std::size_t>(n)] = DecodeRecord(*bytes);
    ++version_;  // the file held another entrant: what a view of the slots shows is stale
}

void EntrantRoster::WriteRosterRecord(int n) {
    if (n > RosterCapacity) throw platform::SubscriptError(dataFileName_);
    if (n < 1) throw platform::FileError("Bad record number", dataFileName_);
    writeSlotsIntoFile(n, n);
}

void EntrantRoster::WriteRosterRecords() {
    writeSlotsIntoFile(1, heldCount());
}

void EntrantRoster::RewriteRosterFile() {
    const int count = heldCount();
    // A data file that is itself named "t2m3mp7.tmp" in the current directory must not go
    // through the temporary file: deleting that at the end would delete the entrants.
    const bool throughTemp = !platform::SameFile(dataFileName_, RewriteTempName);

    // The entrants first go to the temporary file and come back from it, so that the slots
    // hold exactly what was written out.
    if (throughTemp) {
        platform::RecordFile out(RewriteTempName);
        for (int n = 1; n <= count; ++n) out.write(n, EncodeRecord(slots_[static_cast<std::size_t>(n)]));
        out.close();
        platform::RecordFile in(RewriteTempName);
        for (int n = 1; n <= count; ++n) slots_[static_cast<std::size_t>(n)] = DecodeRecord(in.read(n));
        in.close();
    }

    // The data file is replaced whole, never deleted first: at every moment it holds either
    // the old entrants or the new ones. Records after the count, a leftover temporary file may
    // hold, never reach it.
    platform::ReplaceFileContents(dataFileName_, HeldRecordBytes());

    if (throughTemp) platform::DeleteFile(RewriteTempName);
}

void EntrantRoster::WriteWholeRosterFile() {
    platform::ReplaceFileContents(dataFileName_, HeldRecordBytes());
}

RosterLoad EntrantRoster::LoadRosterFile() {
    CreateRoster();
    platform::RecordFile file(dataFileName_);
    const std::int64_t length = file.lengthBytes();
    // Only the records the rule looks at are read, so a file of any length loads in the same
    // small memory.
    const std::size_t wanted = static_cast<std::size_t>(
        std::min<std::int64_t>(length, static_cast<std::int64_t>(RosterFileLeadingBytes)));
    std::string leading;
    leading.reserve(wanted);
    for (std::int32_t n = 1; leading.size() < wanted; ++n) {
        const platform::RecordBytes record = file.read(n);
        leading.append(reinterpret_cast<const char*>(record.data()), record.size());
    }
    leading.resize(wanted);
    file.close();

    const RosterFileContent content = RosterOfFileBytes(length, leading);
    // Every slot above the entrants stays clear, the one of a blank last name included.
    std::copy(content.entrants.begin(), content.entrants.end(), slots_.begin() + 1);
    count_ = static_cast<std::int16_t>(content.entrants.size());
    ++version_;
    return RosterLoad{count_, content.overLimit};
}

std::string EntrantRoster::HeldRecordBytes() const {
    const int count = heldCount();
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(count) * RecordLength);
    for (int n = 1; n <= count; ++n) {
        platform::RecordBytes rec = EncodeRecord(slots_[static_cast<std::size_t>(n)]);
        bytes.append(reinterpret_cast<const char*>(rec.data()), rec.size());
    }
    return bytes;
}

}  // namespace zemlok
