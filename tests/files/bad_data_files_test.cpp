// Data files from elsewhere, opened through the dialog and then worked on: every length from 0
// to 300 bytes, more records than the roster holds, random bytes, and fields no dialog ever
// stores (NaN, infinite and huge times, class indices and group numbers far outside their
// range). Each gets a sound result: the roster a rule gives, the panel texts shown, and sorts and
// groupings that keep every entrant whole.
#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <random>

#include "entrants/texts.h"
#include "file_scenario.h"
#include "files/file_operations.h"
#include "entrants/roster.h"
#include "mainlist/main_list.h"
#include "ordering/group_commands.h"
#include "screens/names.h"

namespace mw = zemlok::screens::main_window;

namespace {

using namespace file_scenario;
using testing_support::ReadFile;
using testing_support::ScreenShowsText;
using testing_support::WriteFile;
using zemlok::EntrantRecord;

constexpr int Capacity = zemlok::RosterCapacity;

EntrantRecord Numbered(int i) {
    EntrantRecord r = MakeEntrant("F" + std::to_string(i), "Lee" + std::to_string(i), i, i % 3, 0,
                                  60.0f + static_cast<float>(i % 17));
    r.SN = {static_cast<std::int16_t>(i), 0, 0};
    return r;
}

std::vector<EntrantRecord> Numbered(int from, int count) {
    std::vector<EntrantRecord> out;
    for (int i = from; i < from + count; ++i) out.push_back(Numbered(i));
    return out;
}

// The records of a file as Open reads them: whole records, then a partial one filled with zeros.
std::vector<std::string> RecordsOf(const std::string& bytes) {
    std::vector<std::string> out;
    for (std::size_t at = 0; at < bytes.size(); at += zemlok::RecordLength) {
        std::string r = bytes.substr(at, zemlok::RecordLength);
        r.resize(zemlok::RecordLength, '\0');
        out.push_back(r);
    }
    return out;
}

bool BlankLastName(const std::string& record) {
    return record.compare(15, 20, std::string(20, ' ')) == 0;
}

// How many entrants Open takes from these bytes: the rounded record count, up to the first
// record with a blank last name, at most 200.
int ExpectedCount(const std::string& bytes) {
    const auto count = zemlok::RecordCountForLength(static_cast<std::int64_t>(bytes.size()));
    const std::vector<std::string> records = RecordsOf(bytes);
    int taken = 0;
    while (taken < count && taken < Capacity && !BlankLastName(records[static_cast<std::size_t>(taken)])) ++taken;
    return taken;
}

std::vector<std::string> Sorted(std::vector<std::string> v) {
    std::sort(v.begin(), v.end());
    return v;
}

// A record with its group number set to 0, for comparing entrants across a grouping.
std::string WithoutGroup(std::string record) {
    record[64] = record[65] = '\0';
    return record;
}

class BadDataFiles : public Scenario {
protected:
    // Opens the file, which must be listed in the dialog: a Yes to the question about bytes that
    // may not be records, then the limit message if any.
    void openAndAccept(const std::string& name) {
        openFile(name);
        then([this] {
            if (ScreenShowsText(h.screen(), zemlok::NotEntrantRecordsQuestion)) script().type("y");
        });
        then([this] {
            if (ScreenShowsText(h.screen(), zemlok::RosterLimitMessage)) script().key(forms::KeyCode::Enter);
        });
    }
    void menu(char m, const char* item) {
        then([this, m, item] { script().alt(m).type(item); });
    }
    // Every entrant of the list, in memory and in the first records of the data file, as the
    // multiset `entrants` (compared through `key`).
    void expectEntrants(const std::string& what, const std::vector<std::string>& entrants,
                        std::string (*key)(std::string)) {
        then([this, what, entrants, key] {
            SCOPED_TRACE(what);
            ASSERT_EQ(roster().RosterCount(), static_cast<int>(entrants.size()));
            EXPECT_EQ(tk().control(mw::NameList).count(), roster().RosterCount());
            const std::vector<std::string> onDisk = RecordsOf(ReadFile(roster().DataFileName()));
            ASSERT_GE(onDisk.size(), entrants.size());
            std::vector<std::string> inMemory, inFile, expected;
            for (int n = 1; n <= roster().RosterCount(); ++n) {
                inMemory.push_back(key(Encoded(roster().Roster(n))));
                inFile.push_back(key(onDisk[static_cast<std::size_t>(n - 1)]));
                EXPECT_EQ(tk().control(mw::NameList).item(n - 1), zemlok::RowText(roster().Roster(n)));
            }
            for (const std::string& e : entrants) expected.push_back(key(e));
            EXPECT_EQ(inFile, inMemory) << "the data file and the roster differ";
            EXPECT_EQ(Sorted(inMemory), Sorted(expected)) << "an entrant was lost, doubled or changed";
        });
    }
    // The sorts, a fresh grouping (after clearing), a keep-groups grouping and clearing, each
    // followed by the check that every entrant is still there.
    void workOnEveryOrder(const std::vector<std::string>& entrants) {
        auto same = [](std::string r) { return r; };
        for (const char* item : {"n", "c", "i", "g", "e"}) {
            menu('s', item);
            expectEntrants(std::string("sort ") + item, entrants, same);
        }
        menu('g', "c");
        expectEntrants("clear groups", entrants, WithoutGroup);
        menu('g', "d");
        then([this] { script().type("3").key(forms::KeyCode::Enter); });
        expectEntrants("fresh grouping", entrants, WithoutGroup);
        menu('g', "d");
        then([this] {
            // Groups now exist when there were three entrants or more.
            if (ScreenShowsText(h.screen(), zemlok::RedoGroupsQuestion)) script().type("n");
            else script().type("2").key(forms::KeyCode::Enter);
        });
        expectEntrants("keep-groups grouping", entrants, WithoutGroup);
    }
};

TEST_F(BadDataFiles, EveryLengthFrom0To300BytesOpensAsTheRecordCountRuleSays) {
    // Spot values of the rule, then every length.
    const std::pair<int, int> spots[] = {{0, 0},   {1, 0},   {43, 0},  {44, 0},  {45, 1},  {87, 1},  {88, 1},
                                         {131, 1}, {132, 2}, {133, 2}, {176, 2}, {220, 2}, {221, 3}, {300, 3}};
    const std::string whole = Encoded(Numbered(1, 4));
    startEmpty();
    // The name has no dot, so Open makes no backup and asks nothing.
    WriteFile(file("DATA"), "");
    for (int length = 0; length <= 300; ++length) {
        const std::string bytes = whole.substr(0, static_cast<std::size_t>(length));
        then([this, bytes] { WriteFile(file("DATA"), bytes); });
        openFile("DATA");
        then([this, bytes, length, spots] {
            SCOPED_TRACE("length " + std::to_string(length));
            const int count = static_cast<int>(zemlok::RecordCountForLength(length));
            for (const auto& [len, expected] : spots)
                if (len == length) {
                    EXPECT_EQ(count, expected);
                }
            EXPECT_EQ(roster().RosterCount(), count);
            EXPECT_EQ(tk().control(mw::NameList).count(), count);
            for (int k = 0; k < count && (k + 1) * zemlok::RecordLength <= length; ++k)
                EXPECT_EQ(tk().control(mw::NameList).item(k),
                          "F" + std::to_string(k + 1) + " Lee" + std::to_string(k + 1));
            EXPECT_EQ(tk().caption(mw::Window), "Filename is DATA");
            EXPECT_EQ(tk().control(mw::EditDelmnu).visible(), count > 0);
            EXPECT_EQ(tk().control(mw::NameList).index(), count > 0 ? 0 : -1);
            EXPECT_EQ(ReadFile(file("DATA")), bytes) << "Open changed the file";
        });
    }
    run();
}

TEST(BadDataFilesLimit, MoreRecordsThanTheRosterHoldsLoadTheFirst200AndKeepTheRest) {
    for (int records : {201, 100000}) {
        SCOPED_TRACE(std::to_string(records) + " records");
        AppHarness app;
        testing_support::PhasedScript steps(app.backend);
        std::vector<EntrantRecord> field = Numbered(1, records);
        testing_support::WriteDataFile(app.dir.file("BIG"), field);
        const std::string bytes = ReadFile(app.dir.file("BIG"));
        const std::string beyond = bytes.substr(Capacity * zemlok::RecordLength);
        testing_support::CloseAboutBox(app.backend);
        steps.then([&] { testing_support::ChooseOpen(app.backend); })
            .then([&] {
                testing_support::ClickFile(app.backend, app.tk, "BIG");
                testing_support::ClickOK(app.backend);
            })
            .then([&] {
                EXPECT_TRUE(ScreenShowsText(app.screen(), zemlok::RosterLimitMessage));
                EXPECT_EQ(app.roster.RosterCount(), Capacity);
                EXPECT_EQ(app.tk.control(mw::NameList).count(), Capacity);
                EXPECT_EQ(app.tk.control(mw::NameList).item(Capacity - 1), "F200 Lee200");
                app.backend.key(forms::KeyCode::Enter);
            })
            // A sort rewrites records 1 to 200 and leaves every record after them as it was.
            .then([&] { app.backend.alt('s').type("i"); })
            .then([&] {
                const std::string now = ReadFile(app.dir.file("BIG"));
                ASSERT_EQ(now.size(), bytes.size());
                EXPECT_TRUE(now.compare(Capacity * zemlok::RecordLength, std::string::npos, beyond) == 0)
                    << "a record past the roster changed";
                std::vector<std::string> first = RecordsOf(now.substr(0, Capacity * zemlok::RecordLength));
                std::vector<std::string> loaded = RecordsOf(bytes.substr(0, Capacity * zemlok::RecordLength));
                EXPECT_EQ(Sorted(first), Sorted(loaded));
                EXPECT_EQ(app.tk.control(mw::LabelSort).text(), "sorted by CarID");
            });
        steps.start();
        app.runScript();
    }
}

TEST_F(BadDataFiles, RandomBytesOpenAndEveryOrderKeepsTheEntrantsWhole) {
    std::mt19937 random(9);
    startEmpty();
    // Lengths around the interesting edges and some at random; a few files with more records
    // than the roster holds.
    const std::vector<std::size_t> lengths = {1, 50, 88, 89, 500, 1000, 4321, 17600, 17688, 30000};
    for (std::size_t i = 0; i < lengths.size(); ++i) {
        std::string bytes(lengths[i], '\0');
        for (char& b : bytes) b = static_cast<char>(random());
        const std::string what = "random file " + std::to_string(i);
        // One name for them all, first in the dialog's list whatever else the folder gains.
        const std::string name = "A";
        if (i == 0) WriteFile(file(name), bytes);
        then([this, name, bytes] { WriteFile(file(name), bytes); });
        const int count = ExpectedCount(bytes);
        std::vector<std::string> entrants;
        const std::vector<std::string> records = RecordsOf(bytes);
        for (int k = 0; k < count; ++k) entrants.push_back(records[static_cast<std::size_t>(k)]);

        openAndAccept(name);
        expectEntrants(what + " opened", entrants, [](std::string r) { return r; });
        // The detail panel of every row.
        then([this, count] {
            for (int row = 0; row < count; ++row) {
                zemlok::MainList(tk(), state()).show({.row = row, .detail = zemlok::DetailChange::Selected});
                EXPECT_EQ(tk().control(mw::Grouplbl).text(), zemlok::NumberText(roster().Roster(row + 1).GroupNo));
            }
        });
        workOnEveryOrder(entrants);
    }
    run();
}

// Values that no dialog stores, each with what the detail panel shows for it.
TEST_F(BadDataFiles, OutOfRangeFieldsShowSoundTextsAndSurviveEveryOrder) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Odd {
        const char* what;
        std::int16_t classIdx, groupNo;
        float lapEst, lap0;
        const char* classText;
        const char* groupText;
        const char* lapEstText;  // nullptr: only that it shows some text with a colon
        const char* lap0Text;
    };
    const Odd odd[] = {
        {"NaN", 0, 0, nan, nan, "Stock          ", " 0", "--:--.---", " NaN"},
        {"infinite", 1, 1, inf, inf, "Modified       ", " 1", "--:--.---", " Inf"},
        {"minus infinite", 2, 2, -inf, -inf, "Open           ", " 2", "--:--.---", "-Inf"},
        {"huge", 3, 11, 3.4e38f, 3.4e38f, "", " 11", nullptr, " 3.4E+38"},
        {"tiny negative", -1, -1, -1e-40f, -1e-40f, "", "-1", nullptr, nullptr},
        {"extremes", -32768, -32768, 1e10f, -1e10f, "", "-32768", nullptr, "-1E+10"},
        {"highest", 32767, 32767, 0.5f, 75.5f, "", " 32767", "00:00.500", " 75.5"},
        {"signalling NaN bits", 21, 10, std::bit_cast<float>(0x7F800001u), std::bit_cast<float>(0xFFC00000u), "", " 10",
         "--:--.---", nullptr},
    };
    std::vector<EntrantRecord> field;
    std::vector<std::string> entrants;
    for (std::size_t i = 0; i < std::size(odd); ++i) {
        EntrantRecord r = Numbered(static_cast<int>(i) + 1);
        r.ClassIdx = odd[i].classIdx;
        r.GroupNo = odd[i].groupNo;
        r.LapEst = odd[i].lapEst;
        r.Lap = {odd[i].lap0, odd[i].lapEst, 0};
        r.SN = {-32768, 32767, static_cast<std::int16_t>(i)};
        field.push_back(r);
        entrants.push_back(Encoded(r));
    }
    testing_support::WriteDataFile(file("ODD"), field);
    startEmpty();
    openFile("ODD");
    then([this, odd] {
        ASSERT_EQ(roster().RosterCount(), static_cast<int>(std::size(odd)));
        for (std::size_t i = 0; i < std::size(odd); ++i) {
            SCOPED_TRACE(odd[i].what);
            zemlok::MainList(tk(), state())
                .show({.row = static_cast<int>(i), .detail = zemlok::DetailChange::Selected});
            EXPECT_EQ(tk().control(mw::Classlbl).text(), odd[i].classText);
            EXPECT_EQ(tk().control(mw::Grouplbl).text(), odd[i].groupText);
            const std::string est = tk().control(mw::EstLbl).text();
            if (odd[i].lapEstText) {
                EXPECT_EQ(est, odd[i].lapEstText);
            }
            EXPECT_NE(est.find(':'), std::string::npos) << est;
            if (odd[i].lap0Text) {
                EXPECT_EQ(tk().control(mw::LapLbl, 0).text(), odd[i].lap0Text);
            }
            EXPECT_FALSE(tk().control(mw::LapLbl, 0).text().empty());
            EXPECT_EQ(tk().control(mw::Share1Lbl).text(), "-32768");
            EXPECT_EQ(tk().control(mw::Share2Lbl).text(), " 32767");
        }
    });
    workOnEveryOrder(entrants);
    run();
}

}  // namespace
