#include <gtest/gtest.h>

#include <algorithm>

#include "sheets/sheet_content.h"
#include "sheets/sheet_fixtures.h"

namespace {

using Texts = std::vector<std::string>;
using Positions = std::vector<int>;

// Gives positions in the roster, counted from 0, not car numbers; a summary row gives -1.
Positions EntrantsOf(const sheets::Section& s) {
    Positions out;
    for (const auto& r : s.rows) out.push_back(r.entrant);
    return out;
}

Texts HeadingsOf(const sheets::SheetContent& sheet) {
    Texts out;
    for (const auto& s : sheet.sections) out.push_back(s.heading);
    return out;
}

Texts CellsOf(const sheets::Row& row) {
    Texts out;
    for (const auto& c : row.cells) out.push_back(c.text);
    return out;
}

class SmallRosterSheets : public ::testing::Test {
protected:
    std::vector<zemlok::EntrantRecord> roster = sheetfix::SmallRoster();
    // Must stay below roster: members are initialised in the order they are declared, and this one
    // is built from roster.
    sheets::SheetInput input{roster, sheetfix::Classes()};
};

// Section 0 is the summary, so group n is at index n here and the ungrouped come last at index 4.
// Inside a group the smaller estimate runs first, and names settle a tie.
TEST_F(SmallRosterSheets, GroupsInLapOrderThenByNameWithTheUngroupedLast) {
    const auto sheet = sheets::GroupsSheet(input);
    EXPECT_EQ(sheet.name, "Run groups");
    // ASSERT, not EXPECT: the lines below index the sections, and a shorter list would be read out
    // of bounds.
    ASSERT_EQ(HeadingsOf(sheet), (Texts{"Cars and estimated time per group", "Group 1", "Group 2",
                                        "Group 3", "Not grouped"}));
    for (const auto& s : sheet.sections) EXPECT_TRUE(s.startsPage) << s.heading;
    // Group 1: Müller 71.0, then Garcia and Lee both 75.5, by name.
    EXPECT_EQ(EntrantsOf(sheet.sections[1]), (Positions{2, 5, 0}));
    EXPECT_EQ(EntrantsOf(sheet.sections[2]), (Positions{1, 3}));
    EXPECT_EQ(EntrantsOf(sheet.sections[3]), (Positions{4, 7}));
    EXPECT_EQ(EntrantsOf(sheet.sections[4]), (Positions{6}));

    EXPECT_EQ(CellsOf(sheet.sections[1].rows[0]),
              (Texts{"7", "J\xC3\xBCrgen M\xC3\xBCller", "", "DSP", "Porsche 911", "Silver",
                     "01:11.000", "", "", ""}));
    EXPECT_EQ(CellsOf(sheet.sections[1].rows[2]),
              (Texts{"12", "Ann Lee", "shares the car with #112", "CS", "Mazda Miata", "Red",
                     "01:15.500", "", "", ""}));
    // The note is on both entrants of the pair, each naming the other's number, though they run in
    // different groups.
    EXPECT_EQ(sheet.sections[2].rows[0].cells[2].text, "shares the car with #12");
    EXPECT_EQ(CellsOf(sheet.sections[3].rows[0])[1], "Zhang");
    EXPECT_EQ(CellsOf(sheet.sections[4].rows[0])[3], "");  // class index 7 is outside the file
}

// Where a club runs the drivers of one car in one group, the grid lists them one after the other:
// the second right after the first, wherever the lap order would have put it.
TEST(GroupsSheet, DriversOfOneCarInOneGroupOneAfterTheOther) {
    const auto roster = sheetfix::Roster({{"Ann", "Lee", 12, 0, 1, 60.0f, "", "", {112, 0, 0}},
                                          {"Cy", "Moss", 5, 0, 1, 61.0f},
                                          {"Di", "Ng", 6, 0, 1, 62.0f},
                                          {"Bob", "Lee", 112, 0, 1, 63.0f},
                                          {"Ed", "Ox", 7, 0, 1, 59.0f}});
    const auto sheet = sheets::GroupsSheet({roster, sheetfix::Classes()});
    EXPECT_EQ(EntrantsOf(sheet.sections.at(1)), (Positions{4, 0, 3, 1, 2}));
}

// Two estimates among 126 entrants balanced by their cars: the summary draws the car bars only,
// and each group tells how many of its entrants have an estimate, not a total (01:05.000,
// 00:58.000 and nothing) that looks like an imbalance.
TEST(GroupsSheet, GroupsBalancedByCarsShowTheCarsAndHowManyEstimated) {
    const auto roster = sheetfix::FewEstimates();
    const auto summary = sheets::GroupsSheet({roster, sheetfix::Classes()}).sections.at(0);
    EXPECT_EQ(summary.heading, "Cars per group (some entrants have no estimated lap time)");
    EXPECT_TRUE(summary.startsPage);
    const auto& columns = summary.table->columns;
    EXPECT_EQ(std::count_if(columns.begin(), columns.end(),
                            [](const sheets::Column& c) { return c.kind == sheets::CellKind::Bar; }),
              1);
    std::vector<Texts> rows;
    for (const auto& r : summary.rows) rows.push_back(CellsOf(r));
    EXPECT_EQ(rows, (std::vector<Texts>{{"Group 1", "42", "", "1 of 42 estimated"},
                                        {"Group 2", "42", "", "1 of 42 estimated"},
                                        {"Group 3", "42", "", "0 of 42 estimated"},
                                        {"All groups", "126", "", "2 of 126 estimated"}}));
    for (std::size_t k = 0; k < 3; ++k) EXPECT_DOUBLE_EQ(summary.rows[k].cells[2].fraction, 1.0) << k;
    EXPECT_EQ(summary.rows[3].cells[2].fraction, 0);
}

TEST_F(SmallRosterSheets, GroupSummaryRowsAndBars) {
    const auto summary = sheets::GroupsSheet(input).sections.at(0);
    const struct {
        Texts cells;
        double carsBar, timeBar;
    } expected[] = {
        {{"Group 1", "3", "", "03:42.000", ""}, 1.0, 1.0},
        {{"Group 2", "2", "", "02:36.375", ""}, 2.0 / 3, 156.375 / 222},
        {{"Group 3", "2", "", "02:39.900", ""}, 2.0 / 3, 159.9 / 222},
        {{"Not grouped", "1", "", "", ""}, 1.0 / 3, 0},  // Novak gave no estimate
        {{"All groups", "8", "", "08:58.275", ""}, 0, 0},
    };
    ASSERT_EQ(summary.rows.size(), std::size(expected));
    for (std::size_t k = 0; k < std::size(expected); ++k) {
        EXPECT_EQ(CellsOf(summary.rows[k]), expected[k].cells);
        // Cells 2 and 4 carry the bars: their text is empty and the fraction gives the length. The
        // estimates pass through a float, where 69.9 is not exact, so the comparison needs a
        // tolerance.
        EXPECT_NEAR(summary.rows[k].cells[2].fraction, expected[k].carsBar, 1e-6) << k;
        EXPECT_NEAR(summary.rows[k].cells[4].fraction, expected[k].timeBar, 1e-6) << k;
        EXPECT_EQ(summary.rows[k].entrant, -1);
    }
}

// An estimate of 0 is one nobody gave: the grid leaves its cell empty, and a group of such
// entrants has no estimated time, where 00:00.000 would read as a time. Without a single estimate
// only the car bars remain, and the summary's heading says so. With some missing in the groups,
// the groups were balanced by their cars: the car bars only, and how many have an estimate.
TEST(GroupsSheet, EstimatesNobodyGaveStayEmpty) {
    const std::string withTimes = "Cars and estimated time per group";
    const std::string carsOnly = "Cars per group (no entrant has an estimated lap time)";
    const std::string someMissing = "Cars per group (some entrants have no estimated lap time)";
    const struct {
        const char* name;
        std::vector<sheetfix::Entry> entries;
        std::string heading;
        std::vector<Texts> summary;  // the rows' texts, "All groups" last
        std::vector<double> timeBars;  // none: the summary has no column of time bars
        Texts laps;  // the Est lap cells of every grid row, in print order
    } cases[] = {
        // B, without an estimate, runs after A, not first as if 0 were the fastest lap.
        {"one group without estimates",
         {{"A", "One", 1, 0, 1, 60.0f}, {"B", "Two", 2, 0, 1, 0.0f}, {"C", "Three", 3, 0, 2, 0.0f}},
         someMissing,
         {{"Group 1", "2", "", "1 of 2 estimated"},
          {"Group 2", "1", "", "0 of 1 estimated"},
          {"All groups", "3", "", "1 of 3 estimated"}},
         {},
         {"01:00.000", "", ""}},
        {"no estimate at all",
         {{"A", "One", 1, 0, 1, 0.0f}, {"B", "Two", 2, 0, 2, 0.0f}, {"C", "Three", 3, 0, 2, 0.0f}},
         carsOnly,
         {{"Group 1", "1", "", "", ""}, {"Group 2", "2", "", "", ""}, {"All groups", "3", "", "", ""}},
         {0, 0, 0},
         {"", "", ""}},
        // A negative estimate (a damaged record) gives no time, as the run groups count it; the
        // grid still prints what is stored.
        {"a negative estimate gives no time",
         {{"A", "One", 1, 0, 1, -5.0f}},
         carsOnly,
         {{"Group 1", "1", "", "", ""}, {"All groups", "1", "", "", ""}},
         {0, 0},
         {"-00:05.000"}},
    };
    for (const auto& c : cases) {
        const auto roster = sheetfix::Roster(c.entries);
        const auto sheet = sheets::GroupsSheet({roster, sheetfix::Classes()});
        const sheets::Section& summary = sheet.sections.at(0);
        EXPECT_EQ(summary.heading, c.heading) << c.name;
        std::vector<Texts> rows;
        std::vector<double> bars;
        for (const auto& r : summary.rows) {
            rows.push_back(CellsOf(r));
            if (summary.table->columns.size() > 4) bars.push_back(r.cells[4].fraction);
        }
        EXPECT_EQ(rows, c.summary) << c.name;
        EXPECT_EQ(bars, c.timeBars) << c.name;
        Texts laps;
        for (std::size_t k = 1; k < sheet.sections.size(); ++k)
            for (const auto& r : sheet.sections[k].rows) laps.push_back(r.cells[6].text);
        EXPECT_EQ(laps, c.laps) << c.name;
    }
}

// Case and accents do not upset the order: abbott comes before Garcia, and Österberg stands
// between Novak and Zhang, not after Z. The two named Lee are settled by first name.
TEST_F(SmallRosterSheets, CheckinInNameOrder) {
    const auto sheet = sheets::CheckinSheet(input);
    ASSERT_EQ(sheet.sections.size(), 1u);
    // abbott, Garcia, Lee Ann, Lee Bob, Müller, Novak, Österberg, Zhang.
    EXPECT_EQ(EntrantsOf(sheet.sections[0]), (Positions{3, 5, 0, 1, 2, 6, 7, 4}));
    EXPECT_EQ(CellsOf(sheet.sections[0].rows[2]),
              (Texts{"Lee, Ann", "12", "CS", "1", "Mazda Miata", "", ""}));
    EXPECT_EQ(CellsOf(sheet.sections[0].rows[5]),
              (Texts{"Novak, Dmitri", "9", "", "-", "Lada Niva", "", ""}));
    EXPECT_EQ(CellsOf(sheet.sections[0].rows[7])[0], "Zhang");
}

// Sections follow the item order of the class file, not the alphabet, and inside a section
// entrants go by name: Garcia at position 5 before Müller at position 2.
TEST_F(SmallRosterSheets, ClassesInClassFileOrderWithTheUnclassedLast) {
    const auto sheet = sheets::ClassesSheet(input);
    ASSERT_EQ(HeadingsOf(sheet), (Texts{"CS", "Street Touring", "DSP", "NOVCS", "No class"}));
    EXPECT_EQ(EntrantsOf(sheet.sections[0]), (Positions{0, 1}));
    EXPECT_EQ(EntrantsOf(sheet.sections[1]), (Positions{3, 7}));
    EXPECT_EQ(EntrantsOf(sheet.sections[2]), (Positions{5, 2}));
    EXPECT_EQ(EntrantsOf(sheet.sections[3]), (Positions{4}));
    EXPECT_EQ(EntrantsOf(sheet.sections[4]), (Positions{6}));
    EXPECT_EQ(CellsOf(sheet.sections[2].rows[1]),
              (Texts{"M\xC3\xBCller, J\xC3\xBCrgen", "7", "Porsche 911", "1"}));
    for (const auto& s : sheet.sections) EXPECT_FALSE(s.startsPage);
}

// DSP has no entrant and gets no section. Items are matched by their trimmed text, so indexes 0
// and 2 both lead to CS, while the empty item and index -1 fall under "No class".
TEST(ClassesSheet, ClassesWithoutEntrantsAreLeftOutAndRepeatedItemsJoin) {
    const std::vector<std::string> items = {"CS", "DSP", " CS ", "", "EVX"};
    const auto roster = sheetfix::Roster({
        {"A", "One", 1, 2},  // the second " CS " item: one section with the first
        {"B", "Two", 2, 3},  // an empty item: no class
        {"C", "Three", 3, 0},
        {"D", "Four", 4, -1},
        {"E", "Five", 5, 4},
    });
    const auto sheet = sheets::ClassesSheet({roster, items});
    ASSERT_EQ(HeadingsOf(sheet), (Texts{"CS", "EVX", "No class"}));
    EXPECT_EQ(EntrantsOf(sheet.sections[0]), (Positions{0, 2}));
    EXPECT_EQ(EntrantsOf(sheet.sections[1]), (Positions{4}));
    EXPECT_EQ(EntrantsOf(sheet.sections[2]), (Positions{3, 1}));
}

// The groups sheet keeps its summary with the total row alone, while the other two have no section
// at all, so code that reads sections[0] must check first.
TEST(EmptyRoster, EverySheetHasNothingToList) {
    const std::vector<zemlok::EntrantRecord> none;
    const sheets::SheetInput input{none, sheetfix::Classes()};
    const auto groups = sheets::GroupsSheet(input);
    ASSERT_EQ(groups.sections.size(), 1u);
    ASSERT_EQ(groups.sections[0].rows.size(), 1u);
    EXPECT_EQ(CellsOf(groups.sections[0].rows[0]), (Texts{"All groups", "0", "", "", ""}));
    EXPECT_TRUE(sheets::CheckinSheet(input).sections.empty());
    EXPECT_TRUE(sheets::ClassesSheet(input).sections.empty());
}

TEST(SheetsOfKind, AllIsTheThreeInOrder) {
    const auto roster = sheetfix::SmallRoster();
    const sheets::SheetInput input{roster, sheetfix::Classes()};
    Texts names;
    for (const auto& s : sheets::SheetsOfKind(sheets::SheetKind::All, input)) {
        names.push_back(s.name);
    }
    EXPECT_EQ(names, (Texts{"Run groups", "Check-in", "Classes"}));
    EXPECT_EQ(sheets::SheetsOfKind(sheets::SheetKind::Checkin, input).at(0).name, "Check-in");
    EXPECT_EQ(sheets::SheetsOfKind(sheets::SheetKind::Classes, input).at(0).name, "Classes");
    EXPECT_EQ(sheets::SheetsOfKind(sheets::SheetKind::Groups, input).at(0).name, "Run groups");
}

// Each section brings its own table: summary rows have 5 cells, grid rows 10, check-in rows 7 and
// class rows 4. This field also has ungrouped entrants, an unknown class and shared cars.
TEST(EveryColumnHasACell, InEverySheet) {
    const auto roster = sheetfix::Field200();
    for (const auto& sheet :
         sheets::SheetsOfKind(sheets::SheetKind::All, {roster, sheetfix::Classes()})) {
        for (const auto& s : sheet.sections) {
            for (const auto& r : s.rows) {
                ASSERT_EQ(r.cells.size(), s.table->columns.size()) << s.heading;
            }
        }
    }
}

}  // namespace
