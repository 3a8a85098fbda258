#pragma once
// The 88-byte entrant record: the same bytes in memory (a roster slot) and on disk (a record of
// the data file). Encoding is explicit little-endian, never the host's struct layout.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/record_file.h"

namespace zemlok {

using platform::RecordBytes;
using platform::RecordLength;

struct EntrantRecord {
    // Text fields: 8-bit codes of the PC character set, space-filled, no terminator.
    std::array<char, 15> NameFirst{};
    std::array<char, 20> NameLast{};
    std::array<char, 15> ModCar{};
    std::array<char, 10> CarColor{};
    std::int16_t IDCar = 0;
    std::int16_t ClassIdx = 0;
    std::int16_t GroupNo = 0;
    float LapEst = 0;
    std::array<std::int16_t, 3> SN{};
    std::array<float, 3> Lap{};

    bool operator==(const EntrantRecord& other) const;  // byte for byte (NaN equals itself)
};

RecordBytes EncodeRecord(const EntrantRecord& record);
EntrantRecord DecodeRecord(const RecordBytes& bytes);

// Stores bytes into a text field: left-aligned, filled with spaces, cut to the field width.
template <std::size_t N>
void StoreText(std::array<char, N>& field, std::string_view bytes) {
    field.fill(' ');
    for (std::size_t i = 0; i < N && i < bytes.size(); ++i) field[i] = bytes[i];
}

// All of a field's bytes, fill spaces included.
template <std::size_t N>
std::string FieldBytes(const std::array<char, N>& field) {
    return std::string(field.data(), N);
}

// An empty entrant as a delete leaves a freed slot: spaces in every text field, zero numbers.
EntrantRecord ClearedRecord();

// True when NameLast is 20 spaces: such a record ends the roster when a data file is read, so
// no entrant may be stored with it.
bool HasBlankLastName(const EntrantRecord& record);

// The order of last names wherever entrants are ordered by name: the 20 stored bytes as unsigned
// codes, fill spaces included, so "Z" comes before "a" and "Smith" before "Smithson". Inline:
// the exchange sort calls it some 40 000 times for a full roster.
inline bool LastNameLess(const EntrantRecord& a, const EntrantRecord& b) {
    for (std::size_t i = 0; i < a.NameLast.size(); ++i) {
        const auto x = static_cast<unsigned char>(a.NameLast[i]);
        const auto y = static_cast<unsigned char>(b.NameLast[i]);
        if (x != y) return x < y;
    }
    return false;
}

}  // namespace zemlok
