// A data file from anywhere, loaded the way File/Open loads it: the record count from the
// length, each 88-byte record decoded (missing bytes of a last, partial record read as zeros),
// the blank last name ending the roster, and every field turned into the text a screen shows.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "entrants/class_table.h"
#include "entrants/entrant_record.h"
#include "entrants/roster.h"
#include "entrants/texts.h"
#include "text/utf8.h"
#include "files/file_paths.h"
#include "fuzz_input_file.h"
#include "platform/record_file.h"

using fuzzing::Require;

namespace {

bool BlankLastName(const zemlok::EntrantRecord& r) {
    return std::all_of(r.NameLast.begin(), r.NameLast.end(), [](char c) { return c == ' '; });
}

void CheckNumber(std::int16_t value) {
    const std::string text = zemlok::NumberText(value);
    Require(zemlok::RoundToInt16(zemlok::NumberValue(text)) == value);
}

void CheckReal(float value) {
    const std::string text = zemlok::NumberText(value);
    Require(!text.empty() && (text[0] == ' ' || text[0] == '-'));
    const std::string lap = zemlok::LapTimeText(value);
    Require(lap.find(':') != std::string::npos);
    Require(lap.size() < 64);
}

void CheckEntrant(const zemlok::EntrantRecord& r) {
    Require(text::IsValidUtf8(zemlok::RowText(r)));
    for (std::int16_t v : {r.IDCar, r.ClassIdx, r.GroupNo, r.SN[0], r.SN[1], r.SN[2]}) CheckNumber(v);
    for (float v : {r.LapEst, r.Lap[0], r.Lap[1], r.Lap[2]}) CheckReal(v);
    const std::string cls = zemlok::ClassName(r.ClassIdx);
    Require(cls.empty() || cls.size() == 15);
    Require(text::IsValidUtf8(zemlok::Cp437ToUtf8(cls)));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static fuzzing::InputFile file;
    static const bool classes = [] {
        zemlok::FillClassTable({"Stock", "Modified", "Open"});
        return true;
    }();
    (void)classes;

    file.hold(data, size);
    platform::RecordFile records(file.path());
    const std::int64_t length = records.lengthBytes();
    Require(length == static_cast<std::int64_t>(size));

    // The count is the length in records rounded to the nearest, so never more than half a
    // record away from it.
    const std::int64_t count = zemlok::RecordCountForLength(length);
    Require(count >= 0 && count * 2 * 88 >= 2 * length - 88 && count * 2 * 88 <= 2 * length + 88);

    const int readable = static_cast<int>(std::min<std::int64_t>(count, zemlok::RosterCapacity));
    for (int n = 1; n <= readable; ++n) {
        const platform::RecordBytes bytes = records.read(n);
        // The record is the file's bytes at its place, zeros past the end.
        for (std::size_t i = 0; i < bytes.size(); ++i) {
            const std::size_t at = static_cast<std::size_t>(n - 1) * 88 + i;
            Require(bytes[i] == (at < size ? data[at] : 0));
        }
        const zemlok::EntrantRecord entrant = zemlok::DecodeRecord(bytes);
        // Stored bytes survive a rewrite unchanged, whatever they hold (NaN payloads too).
        Require(zemlok::EncodeRecord(entrant) == bytes);
        if (BlankLastName(entrant)) break;
        CheckEntrant(entrant);
    }
    records.close();
    return 0;
}
