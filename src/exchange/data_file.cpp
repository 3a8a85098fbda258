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

std::string DataFileBytes(const std::vector<EntrantRecord>& entrants) {
    std::string bytes;
    bytes.reserve(entrants.size() * RecordLength);
    for (const EntrantRecord& entrant : entrants) {
        const platform::RecordBytes record = EncodeRecord(entrant);
        bytes.append(reinterpret_cast<const char*>(record.data()), record.size());
    }
    return bytes;
}

bool DataFileHolds(const std::string& path, const std::vector<EntrantRecord>& entrants) {
    try {
        const DataFileRoster file = ReadDataFile(path);
        return file.records == static_cast<std::int64_t>(entrants.size()) && file.entrants == entrants;
    } catch (const platform::FileError&) {
        return false;
    }
}

void WriteDataFile(const std::string& path, const std::vector<EntrantRecord>& entrants,
                   std::span<const platform::KeptFile> kept) {
    // More would be entrants that File/Open never loads.
    if (entrants.size() > static_cast<std::size_t>(RosterCapacity))
        throw platform::FileError("Subscript out of range", path);
    platform::ReplaceFileContents(path, DataFileBytes(entrants), kept);
}

}  // namespace zemlok::exchange
