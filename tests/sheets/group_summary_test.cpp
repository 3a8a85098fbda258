#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "sheets/group_summary.h"
#include "sheets/sheet_fixtures.h"

namespace {

// Each pair becomes one entrant with the same name, car number and class, so a group's car count
// is its number of entrants, not of distinct car numbers.
std::vector<zemlok::EntrantRecord> InGroups(
    const std::vector<std::pair<std::int16_t, float>>& groupsAndLaps) {
    std::vector<sheetfix::Entry> entries;
    for (const auto& [group, lap] : groupsAndLaps) entries.push_back({"A", "B", 1, 0, group, lap});
    return sheetfix::Roster(entries);
}

// Group 0 means no group and goes after 12, while -2 still goes before 1; the repeated 3 is listed
// once.
TEST(GroupSummary, GroupsAscendWithTheUngroupedLast) {
    EXPECT_EQ(
        sheets::GroupsInPrintOrder(InGroups({{3, 0}, {0, 0}, {1, 0}, {3, 0}, {-2, 0}, {12, 0}})),
        (std::vector<std::int16_t>{-2, 1, 3, 12, 0}));
    EXPECT_EQ(sheets::GroupsInPrintOrder(InGroups({{2, 0}, {1, 0}})),
              (std::vector<std::int16_t>{1, 2}));
    EXPECT_TRUE(sheets::GroupsInPrintOrder({}).empty());
    EXPECT_EQ(sheets::GroupHeading(0), "Not grouped");
    EXPECT_EQ(sheets::GroupHeading(3), "Group 3");
}

TEST(GroupSummary, CarsAndTimesAsFractionsOfTheLargestGroup) {
    // Group 1: 4 cars, 240 s; group 2: 2 cars, 180 s; ungrouped: 1 car, 60 s.
    const auto figures = sheets::GroupFigures(
        InGroups({{1, 60}, {2, 90}, {1, 60}, {0, 60}, {1, 60}, {2, 90}, {1, 60}}));
    ASSERT_EQ(figures.size(), 3u);
    // Each fraction is taken of its own largest value: group 2 has 2 / 4 cars but 180 / 240
    // seconds.
    const struct {
        std::int16_t group;
        int cars;
        double seconds, carsFraction, secondsFraction;
    } expected[] = {{1, 4, 240, 1.0, 1.0}, {2, 2, 180, 0.5, 0.75}, {0, 1, 60, 0.25, 0.25}};
    for (std::size_t k = 0; k < 3; ++k) {
        EXPECT_EQ(figures[k].group, expected[k].group);
        EXPECT_EQ(figures[k].cars, expected[k].cars);
        EXPECT_DOUBLE_EQ(figures[k].seconds, expected[k].seconds);
        EXPECT_DOUBLE_EQ(figures[k].carsFraction, expected[k].carsFraction);
        EXPECT_DOUBLE_EQ(figures[k].secondsFraction, expected[k].secondsFraction);
    }
}

// The infinite lap adds 0 s and the NaN beside 50 leaves 50 s, but their entrants still count as
// cars: group 1 has 2, so group 3 with 1 gets 0.5.
TEST(GroupSummary, DamagedOrMissingEstimatesDoNotSpoilTheBars) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const auto figures = sheets::GroupFigures(InGroups({{1, nan}, {1, 50}, {2, inf}, {3, 0}}));
    ASSERT_EQ(figures.size(), 3u);
    EXPECT_DOUBLE_EQ(figures[0].seconds, 50);
    EXPECT_DOUBLE_EQ(figures[0].secondsFraction, 1.0);
    EXPECT_DOUBLE_EQ(figures[1].seconds, 0);
    EXPECT_DOUBLE_EQ(figures[1].secondsFraction, 0);
    EXPECT_DOUBLE_EQ(figures[0].carsFraction, 1.0);
    EXPECT_DOUBLE_EQ(figures[2].carsFraction, 0.5);
    // Only a time above 0 is an estimate someone gave.
    EXPECT_TRUE(figures[0].estimated);
    EXPECT_FALSE(figures[1].estimated);
    EXPECT_FALSE(figures[2].estimated);

    // No estimates at all: no time bars, and no division by zero.
    for (const auto& f : sheets::GroupFigures(InGroups({{1, 0}, {2, 0}}))) {
        EXPECT_EQ(f.secondsFraction, 0);
        EXPECT_EQ(f.carsFraction, 1.0);
    }
}

// The groups' totals mislead when some entrant in a group lacks an estimate while others gave
// one: then the groups were balanced by their cars. The ungrouped are in no group balanced.
TEST(GroupSummary, SomeGroupedEntrantsLackingEstimatesAreTold) {
    const struct {
        const char* what;
        std::vector<std::pair<std::int16_t, float>> entrants;
        bool lacking;
        std::vector<int> estimates;  // per figure, in print order
    } cases[] = {
        {"every one estimated", {{1, 60}, {2, 70}, {1, 65}}, false, {2, 1}},
        {"one in a group without", {{1, 60}, {2, 0}, {2, 70}}, true, {1, 1}},
        {"a group without any", {{1, 60}, {2, 0}}, true, {1, 0}},
        {"only the ungrouped without", {{1, 60}, {0, 0}, {2, 70}}, false, {1, 1, 0}},
        {"nobody estimated", {{1, 0}, {2, 0}}, false, {0, 0}},
        {"a damaged estimate", {{1, 60}, {1, std::numeric_limits<float>::quiet_NaN()}}, true, {1}},
        // A negative estimate gives the groups no time, so they were balanced by their cars.
        {"a negative estimate", {{1, 60}, {2, -5}, {2, 70}}, true, {1, 1}},
        {"a group numbered below 0", {{-1, 0}, {1, 60}}, true, {0, 1}},
        {"no entrants", {}, false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto figures = sheets::GroupFigures(InGroups(c.entrants));
        EXPECT_EQ(sheets::SomeGroupedLackEstimates(figures), c.lacking);
        std::vector<int> estimates;
        for (const auto& f : figures) estimates.push_back(f.estimates);
        EXPECT_EQ(estimates, c.estimates);
    }
}

}  // namespace
