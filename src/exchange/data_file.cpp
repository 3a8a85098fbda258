/*
 * Reads the roster at the start of a data file and checks whether a file holds exactly a given
 * list.
 */
#include "exchange/data_file.h"

#include "entrants/roster.h"
#include "platform/file_error.h"
#include "platform/files.h"

namespace zemlok::exchange {

DataFileRoster ReadDataFile(const std::string& path) {
    // Reading never creates the file, as opening a record file would.
    const platform::FileStart start = platform::ReadFileStart(path, RosterFileLeadingBytes);
    return RosterOfFileBytes(start.length, start.bytes);
}

bool DataFileHolds(const std::string& path, const std::vector<EntrantRecord>& entrants) {
    try {
        // Equal entrants are not enough: the record count must agree too, or records after the
        // roster's end would go unnoticed.
        const DataFileRoster file = ReadDataFile(path);
        return file.records == static_cast<std::int64_t>(entrants.size()) && file.entrants == entrants;
    } catch (const platform::FileError&) {
        return false;
    }
}

}  // namespace zemlok::exchange
