// A CSV or tab-separated file from anywhere, imported as zemlok-roster imports it. The first byte
// chooses how: with held entrants in front, with new classes added, and the export's form. Then:
// nothing the messages say can steer a terminal; a failed import gives no roster; a successful
// one gives at most 200 entrants that File/Open takes whole, with valid class indices, a class
// file that reads back, and an export that imports again to the very same bytes.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "entrants/class_table.h"
#include "entrants/entrant_record.h"
#include "text/utf8.h"
#include "exchange/class_file.h"
#include "entrants/roster_file_content.h"
#include "exchange/data_file.h"
#include "exchange/export_writer.h"
#include "exchange/import_job.h"
#include "fuzz_input_file.h"

using fuzzing::Require;

namespace {

const std::string kClassFile = "Stock\r\nStreet Touring\r\n\"CS, Pro\"\r\n";

void RequireSafeText(std::string_view text) {
    Require(text::IsValidUtf8(text));
    for (char c : text) Require(static_cast<unsigned char>(c) >= 0x20 && c != 0x7F);
    Require(text.find("\xC2\x9B") == std::string_view::npos);  // the one-byte terminal escape
}

std::string Bytes(const std::vector<zemlok::EntrantRecord>& records) { return zemlok::DataFileBytes(records); }

zemlok::exchange::ImportRequest Request(std::string_view bytes, const std::vector<std::string>& classes,
                                        std::vector<zemlok::EntrantRecord> held, bool addClasses) {
    zemlok::exchange::ImportRequest request;
    request.bytes = bytes;
    request.classItems = classes;
    request.held = std::move(held);
    request.addClasses = addClasses;
    return request;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::uint8_t how = data[0];
    const std::string_view csv(reinterpret_cast<const char*>(data + 1), size - 1);
    const std::vector<std::string> classes = zemlok::ClassItemsOfContent(kClassFile);

    std::vector<zemlok::EntrantRecord> held;
    for (int i = 0; i < (how & 3); ++i) {
        zemlok::EntrantRecord r = zemlok::ClearedRecord();
        zemlok::StoreText(r.NameLast, "Held");
        r.IDCar = static_cast<std::int16_t>(i);
        held.push_back(r);
    }
    const bool addClasses = how & 4;
    const auto result = zemlok::exchange::ImportEntrants(Request(csv, classes, held, addClasses));

    for (const auto& line : zemlok::exchange::SummaryLines(result)) RequireSafeText(line);
    for (const auto& line : zemlok::exchange::ErrorLines(result)) RequireSafeText(line);
    RequireSafeText(zemlok::exchange::ClosingLine(result));

    if (!result.succeeded()) {
        Require(result.roster.empty());
        return 0;
    }
    Require(result.roster.size() <= 200 && result.roster.size() == held.size() + result.imported);
    Require(addClasses || result.newClasses.empty());

    // File/Open takes every entrant: no last name is blank.
    const std::string file = Bytes(result.roster);
    const auto loaded = zemlok::exchange::RosterOfDataFile(file);
    Require(loaded.entrants.size() == result.roster.size() && !loaded.endsAtBlankLastName);

    std::vector<std::string> allClasses = classes;
    if (!result.newClasses.empty()) {
        const auto updated = zemlok::exchange::ClassFileWithItems(kClassFile, result.newClasses);
        if (updated) {
            allClasses = zemlok::ClassItemsOfContent(*updated);
            Require(allClasses.size() == classes.size() + result.newClasses.size());
        } else {
            allClasses.insert(allClasses.end(), result.newClasses.begin(), result.newClasses.end());
        }
    }
    for (const auto& r : result.roster)
        Require(r.ClassIdx >= -1 && r.ClassIdx < static_cast<int>(allClasses.size()));

    // The export imports again to the same bytes.
    const auto exported = zemlok::exchange::ExportRoster(result.roster, allClasses, {.tabs = (how & 8) != 0});
    Require(exported.warnings.empty());
    const auto again = zemlok::exchange::ImportEntrants(Request(exported.text, allClasses, {}, false));
    Require(again.succeeded());
    Require(Bytes(again.roster) == file);
    return 0;
}
