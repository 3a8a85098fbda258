#include "entrants/roster.h"

#include <algorithm>

#include "platform/file_error.h"
#include "platform/files.h"
#include "platform/record_file.h"

namespace zemlok {

std::array<EntrantRecord, RosterCapacity + 1> Roster;
std::int16_t RosterCount = 0;
std::string DataFileName;
unsigned RosterVersion = 0;

namespace {

// The copy that a delete's rebuild goes through, in the current directory.
constexpr const char* RewriteTempName = "t2m3mp7.tmp";

// A slot number that lies outside the roster ends the program with a message instead of
// touching memory beyond it.
void CheckSlot(int n) {
    if (n > RosterCapacity) throw platform::FileError("Subscript out of range", DataFileName);
}

int HeldCount() { return std::clamp<int>(RosterCount, 0, RosterCapacity); }

// Writes slots first..last as records first..last of the data file and keeps every other
// record as it is. The file is replaced whole rather than written in place, so that a failure
// half-way (a full disk, a pulled stick) never leaves some entrants twice and others missing.
void WriteSlotsIntoFile(int first, int last) {
    std::string bytes;
    if (platform::FileExists(DataFileName)) {
        bytes = platform::ReadWholeFile(DataFileName);
    } else {
        // A missing file is created, as opening a record file does; anything else that is not a
        // plain file gets the system's own answer when it is opened.
        platform::RecordFile probe(DataFileName);
        probe.close();
    }
    if (last < first) return;  // nothing to change: the file keeps its content untouched
    const std::size_t end = static_cast<std::size_t>(last) * RecordLength;
    if (bytes.size() < end) bytes.resize(end, '\0');
    for (int n = first; n <= last; ++n) {
        platform::RecordBytes rec = EncodeRecord(Roster[n]);
        bytes.replace(static_cast<std::size_t>(n - 1) * RecordLength, RecordLength,
                      reinterpret_cast<const char*>(rec.data()), rec.size());
    }
    platform::ReplaceFileContents(DataFileName, bytes);
}

}  // namespace

void CreateRoster() {
    Roster.fill(EntrantRecord{});
    ++RosterVersion;
}

void ClearSlot(int n) {
    if (n < 0) throw platform::FileError("Subscript out of range", DataFileName);
    CheckSlot(n);
    Roster[n] = ClearedRecord();
}

void ReadRosterRecord(int n) {
    CheckSlot(n);
    platform::RecordFile file(DataFileName);
    platform::RecordBytes bytes = file.read(n);
    file.close();
    Roster[n] = DecodeRecord(bytes);
}

void WriteRosterRecord(int n) {
    CheckSlot(n);
    if (n < 1) throw platform::FileError("Bad record number", DataFileName);
    ++RosterVersion;
    WriteSlotsIntoFile(n, n);
}

void WriteRosterRecords() {
    ++RosterVersion;
    WriteSlotsIntoFile(1, HeldCount());
}

void RewriteRosterFile() {
    ++RosterVersion;
    const int count = HeldCount();
    // A data file that is itself named "t2m3mp7.tmp" in the current directory must not go
    // through the temporary file: deleting that at the end would delete the entrants.
    const bool throughTemp = !platform::SameFile(DataFileName, RewriteTempName);

    // The entrants first go to the temporary file and come back from it, so that the slots
    // hold exactly what was written out.
    if (throughTemp) {
        platform::RecordFile out(RewriteTempName);
        for (int n = 1; n <= count; ++n) out.write(n, EncodeRecord(Roster[n]));
        out.close();
        platform::RecordFile in(RewriteTempName);
        for (int n = 1; n <= count; ++n) Roster[n] = DecodeRecord(in.read(n));
        in.close();
    }

    // The data file is replaced whole, never deleted first: at every moment it holds either
    // the old entrants or the new ones. Records after the count, a leftover temporary file may
    // hold, never reach it.
    platform::ReplaceFileContents(DataFileName, HeldRecordBytes());

    if (throughTemp) platform::DeleteFile(RewriteTempName);
}

std::string HeldRecordBytes() {
    const int count = HeldCount();
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(count) * RecordLength);
    for (int n = 1; n <= count; ++n) {
        platform::RecordBytes rec = EncodeRecord(Roster[n]);
        bytes.append(reinterpret_cast<const char*>(rec.data()), rec.size());
    }
    return bytes;
}

void ResetRosterState() {
    CreateRoster();
    RosterCount = 0;
    DataFileName.clear();
}

}  // namespace zemlok
