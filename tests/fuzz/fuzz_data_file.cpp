// A data file from anywhere, loaded by the roster as File/Open loads it: the record count from
// the length, each 88-byte record decoded (missing bytes of a last, partial record read as
// zeros), the blank last name ending the roster, and every field turned into the text a screen
// shows.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "entrants/class_table.h"
#include "entrants/entrant_record.h"
#include "entrants/roster.h"
#include "entrants/texts.h"
#include "text/utf8.h"
#include "fuzz_input_file.h"
#include "platform/machine_files.h"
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
    static const zemlok::ClassTable classes({"Stock", "Modified", "Open"});
    const std::string cls = classes.ClassName(r.ClassIdx);
    Require(cls.empty() || cls.size() == 15);
    Require(text::IsValidUtf8(zemlok::Cp437ToUtf8(cls)));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static fuzzing::InputFile file;
    static platform::MachineFiles files;
    file.hold(data, size);
    {
        const std::unique_ptr<platform::RecordFile> records = files.openRecordFile(file.path());
        Require(records->lengthBytes() == static_cast<std::int64_t>(size));
        records->close();
    }

    // The count is the length in records rounded to the nearest, so never more than half a
    // record away from it.
    const std::int64_t length = static_cast<std::int64_t>(size);
    const std::int64_t count = zemlok::RecordCountForLength(length);
    Require(count >= 0 && count * 2 * 88 >= 2 * length - 88 && count * 2 * 88 <= 2 * length + 88);

    // The roster loads it as File/Open does.
    zemlok::EntrantRoster roster(files);
    roster.SetDataFileName(file.path());
    const zemlok::RosterLoad load = roster.LoadRosterFile();
    const int readable = static_cast<int>(std::min<std::int64_t>(count, zemlok::RosterCapacity));
    Require(load.taken >= 0 && load.taken <= readable && roster.RosterCount() == load.taken);

    // Record n as the file holds it at its place, zeros past the end.
    const auto recordAt = [&](int n) {
        platform::RecordBytes bytes{};
        for (std::size_t i = 0; i < bytes.size(); ++i) {
            const std::size_t at = static_cast<std::size_t>(n - 1) * 88 + i;
            bytes[i] = at < size ? data[at] : 0;
        }
        return zemlok::DecodeRecord(bytes);
    };
    for (int n = 1; n <= load.taken; ++n) {
        const zemlok::EntrantRecord& entrant = roster.Roster(n);
        // Stored bytes survive a rewrite unchanged, whatever they hold (NaN payloads too).
        Require(zemlok::EncodeRecord(entrant) == zemlok::EncodeRecord(recordAt(n)));
        Require(!BlankLastName(entrant));
        CheckEntrant(entrant);
    }
    // The load ended at the count, at slot 200, or at a blank last name.
    if (load.taken < readable) Require(BlankLastName(recordAt(load.taken + 1)));
    Require(load.overLimit == (load.taken == zemlok::RosterCapacity && count > zemlok::RosterCapacity &&
                               !BlankLastName(recordAt(zemlok::RosterCapacity + 1))));
    for (int n = load.taken + 1; n <= zemlok::RosterCapacity; ++n)
        Require(roster.Roster(n) == zemlok::EntrantRecord{});
    return 0;
}
