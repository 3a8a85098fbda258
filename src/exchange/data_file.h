#pragma once
// The data file as the jobs read and write it: the entrants File/Open takes from it, and the file
// replaced whole by a roster. The one place where these jobs meet the entrant layer's roster
// rules (its capacity, the end at a blank last name).
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "entrants/entrant_record.h"

namespace zemlok::exchange {

struct DataFileRoster {
    std::vector<EntrantRecord> entrants;  // as File/Open takes them
    std::int64_t records = 0;             // the records the file's length counts
    bool endsAtBlankLastName = false;     // a record with a blank last name ended the roster

    // Records the file holds beyond the entrants taken (a blank last name, or more than 200).
    std::int64_t recordsNotTaken() const { return records - static_cast<std::int64_t>(entrants.size()); }
};

// The roster of a data file's bytes: length / 88 records, rounded half to even; record by record
// until one whose last name is 20 spaces, never more than 200.
DataFileRoster RosterOfDataFile(std::string_view bytes);

// The bytes of a data file holding exactly these entrants.
std::string DataFileBytes(const std::vector<EntrantRecord>& entrants);

// Reads the data file at path ("File not found" when it does not exist; it is never created).
DataFileRoster ReadDataFile(const std::string& path);

// Whether the data file holds exactly these entrants and nothing more: after a replacement that
// failed, whether its new content is in place all the same (a failure after the rename). False
// when the file cannot be read.
bool DataFileHolds(const std::string& path, const std::vector<EntrantRecord>& entrants);

// Replaces the data file by exactly these entrants, whole or not at all, through the file
// services zemlok uses. At most 200.
void WriteDataFile(const std::string& path, const std::vector<EntrantRecord>& entrants);

}  // namespace zemlok::exchange
