#pragma once
// The data file as the jobs read it: the entrants File/Open takes from it. The one place where
// these jobs meet the entrant layer's roster rules (its capacity, the end at a blank last name),
// which they take from that layer; they write a data file by the roster's own operations
// (RosterHolding, RewriteRosterFile).
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "entrants/entrant_record.h"
#include "entrants/roster_file_content.h"
#include "platform/file_system.h"

namespace zemlok::exchange {

// The entrants File/Open takes from a data file, and how its roster ended.
using DataFileRoster = RosterFileContent;

// The roster of a data file's bytes, by the rule File/Open loads by (RosterOfFileBytes).
inline DataFileRoster RosterOfDataFile(std::string_view bytes) { return RosterOfFileBytes(bytes); }

// Reads the data file at path as File/Open takes it ("File not found" when it does not exist;
// it is never created; "Bad file name" for anything but a plain file). Only the records the
// rule looks at are read, and one byte past them to tell whether the file holds more: a file
// of any length is read in the same small memory.
DataFileRoster ReadDataFile(platform::FileSystem& files, const std::string& path);

// Whether the data file holds exactly these entrants and nothing more: after a replacement that
// failed, whether its new content is in place all the same (a failure after the rename). False
// when the file cannot be read.
bool DataFileHolds(platform::FileSystem& files, const std::string& path, const std::vector<EntrantRecord>& entrants);

}  // namespace zemlok::exchange
