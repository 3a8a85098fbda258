/*
 * Converts an entrant between its struct and the 88 bytes of a record. EncodeRecord and
 * DecodeRecord use the same offsets through paired put and get helpers, so a change to a field
 * must be made in both and in the offsets together. Equality goes through the encoding too, so two
 * records are equal when their stored bytes are.
 */
#include "entrants/entrant_record.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace zemlok {
namespace {

// Field offsets within the 88 bytes.
constexpr std::size_t OffNameFirst = 0;
constexpr std::size_t OffNameLast = 15;
// An offset is the one before it plus that field's width: 15 + 20 = 35 here.
constexpr std::size_t OffModCar = 35;
constexpr std::size_t OffCarColor = 50;
constexpr std::size_t OffIDCar = 60;
constexpr std::size_t OffClassIdx = 62;
constexpr std::size_t OffGroupNo = 64;
// 66 is no multiple of 4, so the float is put together from its bytes, not read in place.
constexpr std::size_t OffLapEst = 66;
constexpr std::size_t OffSN = 70;
constexpr std::size_t OffLap = 76;
static_assert(OffLap + 12 == RecordLength);

// A text field is its bytes as they stand, copied whole.
template <std::size_t N>
void PutText(RecordBytes& out, std::size_t at, const std::array<char, N>& field) {
    static_assert(sizeof(char) == sizeof(std::uint8_t));
    std::memcpy(out.data() + at, field.data(), N);
}

template <std::size_t N>
void GetText(const RecordBytes& in, std::size_t at, std::array<char, N>& field) {
    std::memcpy(field.data(), in.data() + at, N);
}

void PutU16(RecordBytes& out, std::size_t at, std::uint16_t v) {
    // Low byte first: 300 (0x012C) is stored as 2C 01.
    out[at] = static_cast<std::uint8_t>(v & 0xFF);
    out[at + 1] = static_cast<std::uint8_t>(v >> 8);
}

std::uint16_t GetU16(const RecordBytes& in, std::size_t at) {
    return static_cast<std::uint16_t>(in[at] | (in[at + 1] << 8));
}

void PutI16(RecordBytes& out, std::size_t at, std::int16_t v) {
    // -1 is stored as 0xFFFF, and GetI16 turns that back into -1.
    PutU16(out, at, static_cast<std::uint16_t>(v));
}

std::int16_t GetI16(const RecordBytes& in, std::size_t at) {
    return static_cast<std::int16_t>(GetU16(in, at));
}

void PutFloat(RecordBytes& out, std::size_t at, float v) {
    auto bits = std::bit_cast<std::uint32_t>(v);
    for (int i = 0; i < 4; ++i) out[at + i] = static_cast<std::uint8_t>(bits >> (8 * i));
}

float GetFloat(const RecordBytes& in, std::size_t at) {
    std::uint32_t bits = 0;
    // Widened before the shift, since a byte promoted to int could reach the sign bit when shifted
    // by 24.
    for (int i = 0; i < 4; ++i) bits |= static_cast<std::uint32_t>(in[at + i]) << (8 * i);
    return std::bit_cast<float>(bits);
}

}  // namespace

RecordBytes EncodeRecord(const EntrantRecord& r) {
    RecordBytes out{};
    PutText(out, OffNameFirst, r.NameFirst);
    PutText(out, OffNameLast, r.NameLast);
    PutText(out, OffModCar, r.ModCar);
    PutText(out, OffCarColor, r.CarColor);
    PutI16(out, OffIDCar, r.IDCar);
    PutI16(out, OffClassIdx, r.ClassIdx);
    PutI16(out, OffGroupNo, r.GroupNo);
    PutFloat(out, OffLapEst, r.LapEst);
    // The three numbers stand at 70, 72 and 74, the laps after them at 76, 80 and 84.
    for (std::size_t i = 0; i < 3; ++i) PutI16(out, OffSN + 2 * i, r.SN[i]);
    for (std::size_t i = 0; i < 3; ++i) PutFloat(out, OffLap + 4 * i, r.Lap[i]);
    return out;
}

EntrantRecord DecodeRecord(const RecordBytes& in) {
    EntrantRecord r;
    GetText(in, OffNameFirst, r.NameFirst);
    GetText(in, OffNameLast, r.NameLast);
    GetText(in, OffModCar, r.ModCar);
    GetText(in, OffCarColor, r.CarColor);
    r.IDCar = GetI16(in, OffIDCar);
    r.ClassIdx = GetI16(in, OffClassIdx);
    r.GroupNo = GetI16(in, OffGroupNo);
    r.LapEst = GetFloat(in, OffLapEst);
    for (std::size_t i = 0; i < 3; ++i) r.SN[i] = GetI16(in, OffSN + 2 * i);
    for (std::size_t i = 0; i < 3; ++i) r.Lap[i] = GetFloat(in, OffLap + 4 * i);
    return r;
}

bool EntrantRecord::operator==(const EntrantRecord& other) const {
    // As bits are compared, 0.0f and -0.0f count as different.
    return EncodeRecord(*this) == EncodeRecord(other);
}

EntrantRecord ClearedRecord() {
    // The numbers are zero already; the text fields start as zero bytes and need the spaces.
    EntrantRecord r;
    r.NameFirst.fill(' ');
    r.NameLast.fill(' ');
    r.ModCar.fill(' ');
    r.CarColor.fill(' ');
    return r;
}

bool HasBlankLastName(const EntrantRecord& record) {
    // A zero byte is no space, so a default-constructed record does not count as blank, while a
    // cleared one does.
    return std::all_of(record.NameLast.begin(), record.NameLast.end(), [](char c) { return c == ' '; });
}

}  // namespace zemlok
