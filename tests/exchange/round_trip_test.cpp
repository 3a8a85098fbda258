// Export then import --replace gives back the data file byte for byte.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

#include "entrants/roster_file_content.h"
#include "exchange/data_file.h"
#include "exchange/export_writer.h"
#include "exchange/import_job.h"

namespace {

using zemlok::EntrantRecord;

const std::vector<std::string> kClasses = {"Stock", "Street Touring", "CS", "CAM-T", "\"Open, Pro\"", "=X"};

std::string Bytes(const std::vector<EntrantRecord>& records) { return zemlok::DataFileBytes(records); }

// A roster using every field: full-width texts, PC characters and graphics codes, leading spaces,
// quotes, commas and code 0; negative and extreme numbers; floats that need all their digits.
std::vector<EntrantRecord> EveryFieldUsed() {
    std::vector<EntrantRecord> out;
    EntrantRecord a = zemlok::ClearedRecord();
    zemlok::StoreText(a.NameFirst, "Bartholomew-Jon");
    zemlok::StoreText(a.NameLast, "M\x81ller-L\x9A" "denscheid");
    zemlok::StoreText(a.ModCar, "Mazda MX-5 \"NA\"");
    zemlok::StoreText(a.CarColor, "Red, Blue");
    a.IDCar = -32768;
    a.ClassIdx = 4;
    a.GroupNo = -3;
    a.LapEst = 0.1f;
    a.SN = {32767, -1, 112};
    a.Lap = {123456.79f, 1e-45f, -0.0f};
    out.push_back(a);

    EntrantRecord b = zemlok::ClearedRecord();
    zemlok::StoreText(b.NameFirst, "  Al");
    zemlok::StoreText(b.NameLast, " \x01\x02\x7F\xFF\xE1\x9B");
    zemlok::StoreText(b.ModCar, "\t?tab\x0D\x0A");
    b.IDCar = 12;
    b.ClassIdx = -1;
    b.LapEst = 75.123456f;
    b.Lap = {FLT_MAX, -FLT_MIN, 3.14159274f};
    out.push_back(b);

    // A record such as a gap in a file leaves: every byte zero.
    EntrantRecord zero;
    zero.NameLast[0] = '\0';
    zero.NameLast[3] = 'x';  // a last name that is not blank, so the roster goes on
    out.push_back(zero);

    // Texts a spreadsheet would take for formulas, and apostrophes of their own.
    EntrantRecord f = zemlok::ClearedRecord();
    zemlok::StoreText(f.NameFirst, "=HYPERLINK(1)");
    zemlok::StoreText(f.NameLast, "'+cmd|x");
    zemlok::StoreText(f.ModCar, "''@SUM(1)");
    zemlok::StoreText(f.CarColor, "-Red");
    f.ClassIdx = 5;
    out.push_back(f);

    EntrantRecord c = zemlok::ClearedRecord();
    zemlok::StoreText(c.NameLast, "Lee");
    c.NameFirst[14] = '\0';
    c.ClassIdx = 0;
    c.LapEst = 1.0e38f;
    c.SN = {0, 0, 0};
    c.GroupNo = 32767;
    out.push_back(c);
    return out;
}

TEST(RoundTrip, ExportThenImportGivesBackTheSameBytes) {
    const std::vector<EntrantRecord> roster = EveryFieldUsed();
    for (const bool tabs : {false, true}) {
        for (const bool mark : {false, true}) {
            const auto exported = zemlok::exchange::ExportRoster(roster, kClasses, {.tabs = tabs, .byteMark = mark});
            ASSERT_TRUE(exported.warnings.empty()) << ::testing::PrintToString(exported.warnings);
            zemlok::exchange::ImportRequest request;
            request.bytes = exported.text;
            request.classItems = kClasses;
            const auto imported = zemlok::exchange::ImportEntrants(request);
            ASSERT_TRUE(imported.succeeded()) << ::testing::PrintToString(zemlok::exchange::ErrorLines(imported));
            EXPECT_TRUE(imported.findings.empty()) << ::testing::PrintToString(zemlok::exchange::SummaryLines(imported));
            EXPECT_TRUE(imported.ignoredColumns.empty());
            EXPECT_EQ(Bytes(imported.roster), Bytes(roster)) << "tabs " << tabs << ", mark " << mark;
        }
    }
}

TEST(RoundTrip, ADataFileReadThenWrittenThroughTheCsvIsUnchanged) {
    const std::string file = Bytes(EveryFieldUsed());
    const auto loaded = zemlok::exchange::RosterOfDataFile(file);
    ASSERT_EQ(loaded.entrants.size(), 5u);
    const auto exported = zemlok::exchange::ExportRoster(loaded.entrants, kClasses);
    zemlok::exchange::ImportRequest request;
    request.bytes = exported.text;
    request.classItems = kClasses;
    EXPECT_EQ(Bytes(zemlok::exchange::ImportEntrants(request).roster), file);
}

}  // namespace
