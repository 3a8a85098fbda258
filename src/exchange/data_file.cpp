/*
 * Reads a data file's roster by the entrant layer's own rule and compares it with a list of
 * entrants; the comparison goes through the same read.
 */
#include "exchange/data_file.h"

#include "entrants/roster.h"
#include "platform/file_error.h"
#include "platform/file_system.h"

namespace zemlok::exchange {

DataFileRoster ReadDataFile(platform::FileSystem& files, const std::string& path) {
    // Reading never creates the file, as opening a record file would.
    const platform::FileStart start = files.readFileStart(path, RosterFileLeadingBytes);
    return RosterOfFileBytes(start.length, start.bytes);
}

bool DataFileHolds(platform::FileSystem& files, const std::string& path, const std::vector<EntrantRecord>& entrants) {
    try {
        const DataFileRoster file = ReadDataFile(files, path);
        return file.records == static_cast<std::int64_t>(entrants.size()) && file.entrants == entrants;
    } catch (const platform::FileError&) {
        // A failed read counts as no match; anything other than a FileError still reaches the
        // caller.
        return false;
    }
}

}  // namespace zemlok::exchange
