#pragma once
// How the bytes of a data file become a roster, and entrants the bytes of a data file: the one
// rule each way, by which File/Open loads a file and every write of the roster writes it, and by
// which the command line's jobs read it.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "entrants/entrant_record.h"

namespace zemlok {

// The entrants a roster holds, and so the records of a data file that it takes.
constexpr int RosterCapacity = 200;

// The number of records of a data file of this length: length / 88 rounded to the nearest whole
// number, an exact half to the even neighbour (44 -> 0, 132 -> 2, 220 -> 2, 221 -> 3).
std::int64_t RecordCountForLength(std::int64_t lengthBytes);

struct RosterFileContent {
    std::vector<EntrantRecord> entrants;  // records 1, 2, ... as the roster takes them
    std::int64_t records = 0;             // the records the file's length counts
    bool endsAtBlankLastName = false;     // a record with a blank last name ended the roster
    bool overLimit = false;               // entrants stood after the 200th and were left out

    // Records the file holds beyond the entrants taken (a blank last name, or more than 200).
    std::int64_t recordsNotTaken() const { return records - static_cast<std::int64_t>(entrants.size()); }
};

// The rule looks no further than record 201, which only tells whether entrants were left out.
constexpr std::size_t RosterFileLeadingBytes = static_cast<std::size_t>(RosterCapacity + 1) * RecordLength;

// The roster of a data file of lengthBytes whose first bytes are `leading` (the whole file, or
// at least its first RosterFileLeadingBytes): RecordCountForLength records; records 1, 2, ...
// until one whose last name is 20 spaces, never more than 200. The bytes of a last, partial
// record that lie beyond the end of the file read as zeros.
RosterFileContent RosterOfFileBytes(std::int64_t lengthBytes, std::string_view leading);
inline RosterFileContent RosterOfFileBytes(std::string_view wholeFile) {
    return RosterOfFileBytes(static_cast<std::int64_t>(wholeFile.size()), wholeFile);
}

// The bytes of a data file holding exactly these records, in their order: record n at byte
// 88 * (n - 1).
std::string DataFileBytes(std::span<const EntrantRecord> records);

// Whether the leading bytes of a file (as RosterOfFileBytes takes them) can be a data file's: no
// byte in the place of a record's text fields is a tab, a line feed or a carriage return. Nothing
// the program stores holds one (a typed or imported text has none; a fresh slot holds NULs), and
// a text file, a CSV or tab-separated export above all, is full of them. Any length passes, a
// partial last record included: only its bytes are looked at.
bool HoldsEntrantRecords(std::string_view leading);

}  // namespace zemlok
