#pragma once
// The roster: the entrants held in memory, the data file they come from and go to, and the
// record operations on that file. One object holds them all, so that every change of the
// entrants goes through it and it counts its changes itself. The program keeps one in its state
// (program_state.h) for its whole run; a program without windows keeps one of its own. It reads
// and writes its data file through the file system it is given.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "entrants/entrant_record.h"
#include "entrants/roster_file_content.h"
#include "platform/file_lock.h"
#include "platform/file_system.h"

namespace zemlok {

// 201 slots numbered 0 to 200; slot 0 never holds an entrant.
using RosterSlots = std::array<EntrantRecord, RosterCapacity + 1>;

// Whether a file whose start was read (readFileStartIfPresent of RosterFileLeadingBytes) can be
// a data file, by HoldsEntrantRecords (roster_file_content.h) of the bytes LoadRosterFile looks
// at. A file that does not exist passes: there is nothing to spoil.
bool FileHoldsEntrantRecords(const std::optional<platform::FileStart>& start);

// What loading a data file found.
struct RosterLoad {
    int taken = 0;           // entrants taken into slots 1..taken: the new RosterCount
    bool overLimit = false;  // entrants stood after the 200th in the file and were left out
};

class EntrantRoster {
public:
    // An empty roster, whose data file is read and written through `files`, which must outlive it.
    explicit EntrantRoster(platform::FileSystem& files) : files_(&files) {}

    // The file system its data file is read and written through.
    platform::FileSystem& files() const { return *files_; }

    // --- what it holds ------------------------------------------------------------------------
    // Slot n, 0..200; SubscriptError for any other n.
    const EntrantRecord& Roster(int n) const;
    const RosterSlots& Roster() const { return slots_; }
    // The entrants held: slots 1..RosterCount.
    std::span<const EntrantRecord> Entrants() const;
    std::int16_t RosterCount() const { return count_; }
    // The path of the current data file; empty until one is chosen.
    const std::string& DataFileName() const { return dataFileName_; }
    // Raised by every change of the entrants held (the slots and RosterCount), so that a view of
    // them can tell that what it shows is stale. Writing them to a file, under whatever name, is
    // no change of them: Save As leaves the version as it is.
    unsigned Version() const { return version_; }

    // --- changes in memory ------------------------------------------------------------------
    // Creates the roster anew: every byte of every slot zero. RosterCount is left as it is.
    void CreateRoster();
    // 0..200; SubscriptError for any other count.
    void SetRosterCount(int count);
    void SetDataFileName(std::string path);
    // Holds the lock of the data file in use (New, Open and Save As take it), so that no second
    // copy of the program works on the same file; the lock it held before goes. The writes below
    // replace the file, and the lock moves with it.
    void KeepDataFileLock(platform::FileLock lock) { dataFileLock_ = std::move(lock); }
    // Slot n (0..200) takes the record, all 88 bytes.
    void SetSlot(int n, const EntrantRecord& record);
    // Slot n as a delete leaves the slot it frees: spaces in the text fields, zero in every number.
    void ClearSlot(int n);
    // Runs change(slots), slots being all 201 slots, as one change of the entrants: for the sorts
    // and the numberings, which reorder and renumber the slots themselves.
    template <class Change>
    void ChangeSlots(Change&& change) {
        change(std::span<EntrantRecord>(slots_));
        ++version_;
    }

    // --- the data file: the roster's whole writing interface ---------------------------------
    // Each opens the file named by DataFileName, does its work and closes it; a failure throws
    // platform::FileError. A write never changes the file in place: it replaces the file whole
    // (FileSystem::replaceFileContents), so a failure leaves it as it was; a missing file is made.
    // Entrants held whose records the file lost (cut short or removed outside the program) go
    // back with every write.
    void ReadRosterRecord(int n);  // record n into slot n
    // Slot n as record n; a file with fewer records grows.
    void WriteRosterRecord(int n);
    // Slots first..last as records first..last, the others keeping their record numbers and
    // bytes: the sorts and numberings write 1..RosterCount and leave any later records be.
    void WriteRosterRecord(int first, int last);
    // The data file made to hold exactly slots 1..RosterCount: the delete's rebuild (which first
    // passes them through its work file, work_files.h), Save As, the end of a grouping, an
    // import. A replacement that would be one of the `kept` files is refused (KeptFileError).
    void RewriteRosterFile(std::span<const platform::KeptFile> kept = {});
    // Loads the data file as File/Open takes it. The roster is created anew; records 1, 2, ...
    // go into slots 1, 2, ... as RosterOfFileBytes takes them (entrants/roster_file_content.h):
    // up to a record whose NameLast is 20 spaces, never beyond slot 200. RosterCount becomes
    // the number taken. A missing file is created empty, as opening a record file does, and a file
    // this user may not write fails as opening one does.
    RosterLoad LoadRosterFile();
    // The same load from the file's start read already (FileSystem::readFileStartIfPresent of
    // RosterFileLeadingBytes; nothing when the file did not exist): nothing of it is read again.
    RosterLoad LoadRosterFile(const std::optional<platform::FileStart>& start);

private:
    int heldCount() const;
    void writeSlotsIntoFile(int first, int last);
    RosterLoad loadFrom(const std::optional<platform::FileStart>& start);

    platform::FileSystem* files_;
    RosterSlots slots_{};
    std::int16_t count_ = 0;
    std::string dataFileName_;
    platform::FileLock dataFileLock_;
    unsigned version_ = 0;
};

// A roster of these entrants (at most 200: SubscriptError past them) for the data file at path:
// how a program without windows writes a data file by the roster's own operations.
EntrantRoster RosterHolding(platform::FileSystem& files, const std::string& path,
                            std::span<const EntrantRecord> entrants);

}  // namespace zemlok
