// Deleting an entrant: the roster closed up, the row removed, the data file rebuilt.
#include "entrant_scenario.h"
#include "screens/names.h"

#include <filesystem>

namespace mw = zemlok::screens::main_window;
namespace ed = zemlok::screens::entrant_dialog;

namespace {

using namespace entrant_scenario;

// Four entrants that differ in every field, so that a move that drops a field shows.
std::vector<zemlok::EntrantRecord> Four() {
    return {Entrant("Ann", "Lee", 1, 0, 1, 81.0f, "Mini", "Red", 10, 80.5f),
            Entrant("Bob", "Ray", 2, 1, 2, 82.0f, "Golf", "Blue", 20, 81.5f),
            Entrant("Cyd", "Dee", 3, 2, 3, 83.0f, "Alfa", "Green", 30, 82.5f),
            Entrant("Dot", "Orr", 4, 1, 4, 84.0f, "Saab", "White", 40, 83.5f)};
}

// The row counts from 0 as the list does, so it stands for roster slot row + 1. The name becomes
// the suffix of the generated test name, so GoogleTest needs it unique and made of letters, digits
// or underscores.
struct DeleteCase {
    const char* name;
    int row;
};
// GoogleTest finds this by argument-dependent lookup and prints the case name in failure messages
// instead of the bytes of the struct.
void PrintTo(const DeleteCase& c, std::ostream* os) { *os << c.name; }

class DeleteTest : public Scenario, public ::testing::WithParamInterface<DeleteCase> {};

TEST_P(DeleteTest, ClosesUpRosterListAndFile) {
    const auto before = Four();
    // The expected roster comes from erasing the row in a copy, independently of the program's own
    // closing up. For row 1 it leaves Ann, Cyd, Dot, so Cyd must turn up in slot 2.
    auto after = before;
    after.erase(after.begin() + GetParam().row);

    start(before);
    testing_support::SelectRow(script(), tk(), state(), GetParam().row);
    testing_support::ChooseDelete(script());
    // The steps are queued here and play inside run(). The lambda captures locals by reference, so
    // they must stay alive until run() returns.
    at([&] {
        EXPECT_EQ(roster().RosterCount(), 3);
        std::vector<std::string> expectedRows;
        std::string expectedBytes;
        for (std::size_t k = 0; k < after.size(); ++k) {
            // Roster slots count from 1 and the vector from 0, hence k + 1.
            EXPECT_EQ(roster().Roster(k + 1), after[k]) << "slot " << k + 1;
            expectedRows.push_back(zemlok::RowText(after[k]));
            expectedBytes += Encoded(after[k]);
        }
        // Closing up three records leaves slot 4 vacant. It has to be cleared, or the last entrant
        // would remain there as a stale copy.
        EXPECT_EQ(roster().Roster(4), zemlok::ClearedRecord());
        EXPECT_EQ(rows(), expectedRows);
        // Three records of 88 bytes each make 264, so a file that was overwritten in place but not
        // shortened fails here.
        EXPECT_EQ(fileBytes().size(), 264u);
        EXPECT_EQ(fileBytes(), expectedBytes);
        // The temporary file of the rebuild must be gone once the new data file is in place.
        EXPECT_FALSE(std::filesystem::exists(h.dir.file("t2m3mp7.tmp")));
        EXPECT_TRUE(tk().control(mw::EditDispmnu).visible());
        EXPECT_TRUE(tk().control(mw::EditDelmnu).visible());
        // No row is selected afterwards, and the panel no longer shows the removed entrant.
        EXPECT_EQ(tk().control(mw::NameList).index(), -1);
        for (const auto& label : {mw::Classlbl, mw::Grouplbl, mw::CarIDLbl, mw::CarColorlbl, mw::EstLbl,
                                  mw::CarModLbl, mw::Share1Lbl, mw::Share2Lbl, mw::Share3Lbl})
            EXPECT_EQ(tk().control(label).text(), "") << label.name;
        for (int i = 0; i < 3; ++i) EXPECT_EQ(tk().control(mw::LapLbl, i).text(), "");
    });
    run();
}

// The three rows cover the different moves: row 0 shifts all three later records, row 1 shifts
// two, and row 3 shifts none and just clears the last slot.
INSTANTIATE_TEST_SUITE_P(Rows, DeleteTest,
                         ::testing::Values(DeleteCase{"First", 0}, DeleteCase{"Middle", 1},
                                           DeleteCase{"Last", 3}),
                         [](const ::testing::TestParamInfo<DeleteCase>& param) { return param.param.name; });

class DeleteOnlyTest : public Scenario {};

TEST_F(DeleteOnlyTest, TheOnlyEntrantLeavesAnEmptyFileAndTheEditItems) {
    start({Four()[2]});
    at([&] {
        const zemlok::MainList list(tk(), state());
        // The label is switched on by hand, without a sort, so that the check after the delete can
        // tell whether the delete hid it.
        list.show({.sortLabel = zemlok::SortLabelChange::Shown, .sortCaption = "sorted by Class"});
    });
    testing_support::SelectRow(script(), tk(), state(), 0);
    testing_support::ChooseDelete(script());
    at([&] {
        EXPECT_EQ(roster().RosterCount(), 0);
        EXPECT_EQ(roster().Roster(1), zemlok::ClearedRecord());
        EXPECT_TRUE(rows().empty());
        // An empty file and a missing one are different results, so existence is checked apart
        // from the content.
        EXPECT_TRUE(std::filesystem::exists(data));
        EXPECT_EQ(fileBytes(), "");
        // The Edit items stay visible here although the list is empty, unlike after a start with
        // an empty file, where they are hidden until the first add.
        EXPECT_TRUE(tk().control(mw::EditDispmnu).visible());
        EXPECT_TRUE(tk().control(mw::EditDelmnu).visible());
        // The order of what is left has not changed.
        EXPECT_TRUE(tk().control(mw::LabelSort).visible());
    });
    // With the list empty the Edit items do nothing.
    testing_support::ChooseEdit(script());
    testing_support::ChooseDelete(script());
    at([&] {
        // Edit must open no dialog without an entrant, and the second delete must not take the
        // count below 0.
        EXPECT_FALSE(tk().isShown(ed::Window));
        EXPECT_EQ(roster().RosterCount(), 0);
    });
    run();
}

// This test fixes no particular count. It demands that roster, list and file agree on whatever is
// left.
TEST_F(DeleteOnlyTest, RosterListAndFileStayInStepOverRepeatedDeletes) {
    start(Four());
    testing_support::SelectRow(script(), tk(), state(), 1);
    testing_support::ChooseDelete(script());
    testing_support::ChooseDelete(script());  // whatever is selected now, the file stays in step
    at([&] {
        const auto records = testing_support::ReadDataFile(data);
        // These two are ASSERTs because the loop below indexes the records and the list by the
        // roster count; a shorter one would be read past its end.
        ASSERT_EQ(static_cast<int>(records.size()), roster().RosterCount());
        ASSERT_EQ(tk().control(mw::NameList).count(), roster().RosterCount());
        for (int n = 1; n <= roster().RosterCount(); ++n) {
            EXPECT_EQ(records[n - 1], roster().Roster(n));
            EXPECT_EQ(tk().control(mw::NameList).item(n - 1), zemlok::RowText(roster().Roster(n)));
        }
    });
    run();
}

}  // namespace
