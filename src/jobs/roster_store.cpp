#include "jobs/roster_store.h"

#include <algorithm>

#include "balanced_groups/club_rules.h"
#include "exchange/roles_file.h"
#include "jobs/failures.h"
#include "platform/file_error.h"

namespace zemlok::jobs {

namespace {

// The kept files of a data file's write: the class file, and those the job adds.
std::vector<platform::KeptFile> KeptByDataFile(const std::string& classFile, std::span<const platform::KeptFile> kept) {
    std::vector<platform::KeptFile> all = {{classFile, "class file"}};
    all.insert(all.end(), kept.begin(), kept.end());
    return all;
}

// Runs a write of the data file; when it fails, whether the file holds the entrants all the same
// (a replacement whose last step, making the rename safe on disk, failed has put the new content
// in place).
template <class Write>
StoreWrite Written(platform::FileSystem& files, const std::string& dataFile, const std::vector<EntrantRecord>& entrants,
                   Write write) {
    std::optional<Failure> failure = Attempted(dataFile, write);
    if (!failure) return {};
    return {exchange::DataFileHolds(files, dataFile, entrants), std::move(failure)};
}

}  // namespace

std::vector<check::Finding> RosterStore::recordsNotTaken() {
    if (!exists()) return {};
    const DataFileExtent extent = fileExtent();
    return check::RecordsNotLoaded(extent.records, extent.taken, extent.endsAtBlankLastName);
}

std::vector<platform::KeptFile> RosterStore::keptByOutputs() {
    std::vector<platform::KeptFile> kept = {{dataFile(), "data file"}, {classFile(), "class file"}};
    const std::pair<std::string, const char*> beside[] = {
        {balanced::ClubRulesFileBeside(dataFile()), "groups file"},
        {exchange::DefaultRolesPath(dataFile()), "roles file"},
    };
    for (const auto& [path, role] : beside)
        if (files().fileExists(path)) kept.push_back({path, role});
    return kept;
}

// --- zemlok-roster: a data file -------------------------------------------------------------------

DataFileStore::DataFileStore(platform::FileSystem& files, std::string dataFile, std::string classFile)
    : files_(files), dataFile_(std::move(dataFile)), classFile_(std::move(classFile)) {}

const exchange::DataFileRoster& DataFileStore::read() {
    if (!read_) read_ = exchange::ReadDataFile(files_, dataFile_);
    return *read_;
}

const ClassTable& DataFileStore::classes() {
    if (!classes_) classes_ = ReadClassTable(files_, classFile_);
    return *classes_;
}

bool DataFileStore::exists() { return read_.has_value() || files_.fileExists(dataFile_); }

std::vector<EntrantRecord> DataFileStore::entrants() { return read().entrants; }

DataFileExtent DataFileStore::fileExtent() {
    const exchange::DataFileRoster& file = read();
    return {file.records, file.entrants.size(), file.endsAtBlankLastName};
}

std::vector<check::Finding> DataFileStore::recordsReadingLeftOut() { return recordsNotTaken(); }

void DataFileStore::lockForWrite() {
    lock_ = files_.lock(dataFile_);
    // Work files of writes killed before their rename, as File/Open clears them: only under the
    // lock, which no copy still at work on the file would let this one take.
    if (lock_.held()) files_.removeLeftoverReplacements(dataFile_);
}

StoreWrite DataFileStore::write(const std::vector<EntrantRecord>& entrants, std::span<const platform::KeptFile> kept) {
    const std::vector<platform::KeptFile> all = KeptByDataFile(classFile_, kept);
    StoreWrite out = Written(files_, dataFile_, entrants,
                               [&] { RosterHolding(files_, dataFile_, entrants).RewriteRosterFile(all); });
    if (out.stands) read_.reset();  // read again when asked: the file holds the new roster
    return out;
}

// --- zemlok: the roster held ----------------------------------------------------------------------

HeldRosterStore::HeldRosterStore(EntrantRoster& roster, const ClassTable& classes, std::string classFile)
    : roster_(roster), classes_(classes), classFile_(std::move(classFile)) {}

std::vector<EntrantRecord> HeldRosterStore::entrants() {
    const auto held = roster_.Entrants();
    return {held.begin(), held.end()};
}

DataFileExtent HeldRosterStore::fileExtent() {
    const std::int64_t count = roster_.RosterCount();
    // A data file not written yet (a New without entrants) holds none beyond the roster.
    if (!files().fileExists(dataFile())) return {count, static_cast<std::size_t>(count), false};
    const exchange::DataFileRoster file = exchange::ReadDataFile(files(), dataFile());
    return {file.records, file.entrants.size(), file.endsAtBlankLastName};
}

StoreWrite HeldRosterStore::write(const std::vector<EntrantRecord>& entrants, std::span<const platform::KeptFile> kept) {
    const RosterSlots before = roster_.Roster();
    const int countBefore = roster_.RosterCount();
    if (entrants.size() > static_cast<std::size_t>(RosterCapacity)) throw platform::SubscriptError(dataFile());
    roster_.ChangeSlots([&](std::span<EntrantRecord> slots) { std::copy(entrants.begin(), entrants.end(), slots.begin() + 1); });
    roster_.SetRosterCount(static_cast<int>(entrants.size()));
    const std::vector<platform::KeptFile> all = KeptByDataFile(classFile_, kept);
    StoreWrite out = Written(files(), dataFile(), entrants, [&] { roster_.RewriteRosterFile(all); });
    if (!out.stands) {
        roster_.ChangeSlots([&](std::span<EntrantRecord> slots) { std::copy(before.begin(), before.end(), slots.begin()); });
        roster_.SetRosterCount(countBefore);
    }
    return out;
}

}  // namespace zemlok::jobs
