#include "entrants/roster.h"

#include <algorithm>
#include <optional>

#include "entrants/roster_file_content.h"
#include "platform/file_error.h"
#include "platform/record_file.h"

namespace zemlok {


bool FileHoldsEntrantRecords(const std::optional<platform::FileStart>& start) {
    return !start || HoldsEntrantRecords(start->bytes);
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

// --- the data file ---------------------------------------------------------------------------

// Writes slots first..last as records first..last of the data file and keeps every other
// record, and every byte after them, as it is. The file is replaced whole rather than written in
// place, so that a failure half-way (a full disk, a pulled stick) never leaves some entrants twice
// and others missing. Only the records up to the last one written or held are read into memory;
// whatever follows them (later records, or anything else a file may hold after them, of any size)
// is copied over a piece at a time.
void EntrantRoster::writeSlotsIntoFile(int first, int last) {
    if (!files_->fileExists(dataFileName_)) {
        // A missing file is created, as opening a record file does; anything else that is not a
        // plain file gets the system's own answer when it is opened.
        files_->openRecordFile(dataFileName_)->close();
    }
    if (last < first) return;  // nothing to change: the file keeps its content untouched
    const int held = heldCount();
    const std::size_t headLength = static_cast<std::size_t>(std::max(last, held)) * RecordLength;
    files_->replaceFileStart(dataFileName_, headLength, [&](std::string& head, std::int64_t oldLength) {
        const auto put = [&](int from, int to) {
            if (to < from) return;
            const std::span<const EntrantRecord> slots = std::span<const EntrantRecord>(slots_).subspan(
                static_cast<std::size_t>(from), static_cast<std::size_t>(to - from + 1));
            const std::string records = DataFileBytes(slots);
            head.replace(static_cast<std::size_t>(from - 1) * RecordLength, records.size(), records);
        };
        // Entrants held whose records the file no longer holds whole (it was cut short or removed
        // outside the program) go back with this write, rather than zeros before the new record.
        const std::int64_t wholeRecords = std::min<std::int64_t>(oldLength / RecordLength, held);
        put(static_cast<int>(wholeRecords) + 1, held);
        put(first, last);
    });
}

void EntrantRoster::ReadRosterRecord(int n) {
    if (n > RosterCapacity) throw platform::SubscriptError(dataFileName_);
    // The read creates no file, and a record the file does not hold whole (removed or cut
    // short outside the program) leaves the entrant held: zeros read in its place would be
    // written over it for good by the next write, which instead puts it back on disk.
    const std::optional<platform::RecordBytes> bytes = files_->readHeldRecord(dataFileName_, n);
    if (!bytes || *bytes == EncodeRecord(slots_[static_cast<std::size_t>(n)])) return;
    slots_[static_cast<std::size_t>(n)] = DecodeRecord(*bytes);
    ++version_;  // the file held another entrant: what a view of the slots shows is stale
}

void EntrantRoster::WriteRosterRecord(int n) { WriteRosterRecord(n, n); }

void EntrantRoster::WriteRosterRecord(int first, int last) {
    if (last >= first) {
        if (last > RosterCapacity) throw platform::SubscriptError(dataFileName_);
        if (first < 1) throw platform::FileError("Bad record number", dataFileName_);
    }
    writeSlotsIntoFile(first, last);
}

void EntrantRoster::RewriteRosterFile(std::span<const platform::KeptFile> kept) {
    // Records after the count, which the file or a leftover work file may hold, never stay.
    files_->replaceFileContents(dataFileName_, DataFileBytes(Entrants()), kept);
}

RosterLoad EntrantRoster::LoadRosterFile() {
    CreateRoster();
    return loadFrom(files_->readFileStartIfPresent(dataFileName_, RosterFileLeadingBytes));
}

RosterLoad EntrantRoster::LoadRosterFile(const std::optional<platform::FileStart>& start) {
    CreateRoster();
    return loadFrom(start);
}

RosterLoad EntrantRoster::loadFrom(const std::optional<platform::FileStart>& start) {
    // The file is opened as a record file is, for reading and writing: a missing one is made
    // empty, and one this user may not write fails here, before any entrant is taken.
    files_->openRecordFile(dataFileName_)->close();
    // Only the records the rule looks at were read, so a file of any length loads in the same
    // small memory; the length is the one the system gave with them.
    const std::int64_t length = start ? start->size : 0;
    const std::size_t wanted = static_cast<std::size_t>(
        std::min<std::int64_t>(length, static_cast<std::int64_t>(RosterFileLeadingBytes)));
    std::string leading = start ? start->bytes.substr(0, wanted) : std::string();
    leading.resize(wanted, '\0');  // what the file no longer holds of them reads as zeros

    const RosterFileContent content = RosterOfFileBytes(length, leading);
    // Every slot above the entrants stays clear, the one of a blank last name included.
    std::copy(content.entrants.begin(), content.entrants.end(), slots_.begin() + 1);
    count_ = static_cast<std::int16_t>(content.entrants.size());
    ++version_;
    return RosterLoad{count_, content.overLimit};
}

EntrantRoster RosterHolding(platform::FileSystem& files, const std::string& path,
                            std::span<const EntrantRecord> entrants) {
    EntrantRoster roster(files);
    roster.SetDataFileName(path);
    if (entrants.size() > static_cast<std::size_t>(RosterCapacity)) throw platform::SubscriptError(path);
    for (std::size_t k = 0; k < entrants.size(); ++k) roster.SetSlot(static_cast<int>(k) + 1, entrants[k]);
    roster.SetRosterCount(static_cast<int>(entrants.size()));
    return roster;
}

}  // namespace zemlok
