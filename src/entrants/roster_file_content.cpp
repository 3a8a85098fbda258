/*
 * Turns a data file's length and leading bytes into roster entrants, and entrants back into file
 * bytes. The length alone fixes how many records count; each is then copied from the leading bytes
 * into a zeroed buffer and decoded, until a blank last name or the capacity stops the walk. A
 * separate check looks only at the text fields, without decoding. Nothing here keeps state.
 */
#include "entrants/roster_file_content.h"

#include <algorithm>
#include <cstring>

namespace zemlok {

std::int64_t RecordCountForLength(std::int64_t lengthBytes) {
    const std::int64_t whole = lengthBytes / platform::RecordLength;
    const std::int64_t rest = lengthBytes % platform::RecordLength;
    const std::int64_t twice = 2 * rest;
    if (twice > platform::RecordLength) return whole + 1;
    // At an exact half only an odd count goes up: 132 bytes give whole 1 and rest 44, so 2; 220
    // give whole 2, which stays.
    if (twice == platform::RecordLength && whole % 2 == 1) return whole + 1;
    return whole;
}

namespace {

// Record n (from 1) of the leading bytes; what lies past them reads as zeros.
EntrantRecord RecordAt(std::string_view leading, std::int64_t n) {
    platform::RecordBytes bytes{};
    const std::size_t at = static_cast<std::size_t>(n - 1) * RecordLength;
    // A record may start past the leading bytes or run out of them, so the copy is bounded and the
    // zeros remain.
    if (at < leading.size()) {
        const std::size_t have = std::min<std::size_t>(RecordLength, leading.size() - at);
        std::memcpy(bytes.data(), leading.data() + at, have);
    }
    return DecodeRecord(bytes);
}

}  // namespace

bool HoldsEntrantRecords(std::string_view leading) {
    // The four text fields lead the record on disk.
    constexpr std::size_t textBytes = sizeof(EntrantRecord::NameFirst) + sizeof(EntrantRecord::NameLast) +
                                      sizeof(EntrantRecord::ModCar) + sizeof(EntrantRecord::CarColor);
    for (std::size_t record = 0; record < leading.size(); record += RecordLength) {
        // substr shortens itself at the end, so a partial last record needs no length check.
        for (const char c : leading.substr(record, textBytes))
            if (c == '\t' || c == '\n' || c == '\r') return false;
    }
    return true;
}

RosterFileContent RosterOfFileBytes(std::int64_t lengthBytes, std::string_view leading) {
    RosterFileContent out;
    out.records = RecordCountForLength(lengthBytes);
    const std::int64_t readable = std::min<std::int64_t>(out.records, RosterCapacity);
    out.entrants.reserve(static_cast<std::size_t>(readable));
    for (std::int64_t n = 1; n <= readable; ++n) {
        EntrantRecord record = RecordAt(leading, n);
        if (HasBlankLastName(record)) {
            out.endsAtBlankLastName = true;
            // Returning here leaves overLimit false, whatever records follow the blank one.
            return out;
        }
        out.entrants.push_back(record);
    }
    // Slots end at 200; a record 201 that would only end the roster loses nothing.
    if (out.records > RosterCapacity)
        out.overLimit = !HasBlankLastName(RecordAt(leading, RosterCapacity + 1));
    return out;
}

std::string DataFileBytes(std::span<const EntrantRecord> records) {
    std::string bytes;
    bytes.reserve(records.size() * RecordLength);
    for (const EntrantRecord& record : records) {
        const RecordBytes encoded = EncodeRecord(record);
        bytes.append(reinterpret_cast<const char*>(encoded.data()), encoded.size());
    }
    return bytes;
}

}  // namespace zemlok
