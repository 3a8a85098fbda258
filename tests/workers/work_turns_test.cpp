/*
 * The rules beneath the assignment are checked on plain values: which group works while another
 * runs, how many people each role needs, which classes count as novice, and how a need typed as
 * text is read. WorkTurns sees only group numbers, and TurnNeeds only the options and a count of
 * novices, so no roster is needed.
 */
#include "workers/work_turns.h"

#include <gtest/gtest.h>

namespace {

using namespace zemlok::workers;

// Plain pairs of running and working group let a whole rotation be compared in one expectation.
std::vector<std::pair<int, int>> Pairs(const std::vector<WorkTurn>& turns) {
    std::vector<std::pair<int, int>> out;
    for (const WorkTurn& t : turns) out.emplace_back(t.running, t.working);
    return out;
}

TEST(WorkTurns, TheNextGroupWorksAndTheFirstWhileTheLastRuns) {
    using P = std::vector<std::pair<int, int>>;
    EXPECT_EQ(Pairs(WorkTurns({1, 2})), (P{{1, 2}, {2, 1}}));
    // The group numbers arrive unsorted and with 2 repeated; the turns come out in ascending order
    // with each group running once.
    EXPECT_EQ(Pairs(WorkTurns({3, 1, 4, 2, 2})), (P{{1, 2}, {2, 3}, {3, 4}, {4, 1}}));
    // A number left out is passed over.
    EXPECT_EQ(Pairs(WorkTurns({1, 2, 4})), (P{{1, 2}, {2, 4}, {4, 1}}));
    // One group: no one can work while it runs.
    EXPECT_TRUE(WorkTurns({2, 2}).empty());
    EXPECT_TRUE(WorkTurns({}).empty());
}

TEST(TurnNeeds, NovicesRaiseTheInstructorsAboveThree) {
    const struct {
        int novices, instructors;
    } cases[] = {{0, 3}, {1, 3}, {12, 3}, {13, 4}, {16, 4}, {17, 5}, {40, 10}};
    // One instructor for every four novices, rounded up, and at least three: 12 gives 3, 13 gives
    // 4, 17 gives 5. The other roles do not change with the novices.
    for (const auto& c : cases) {
        const RoleCounts needs = TurnNeeds({}, c.novices);
        EXPECT_EQ(needs[RoleIndex(Role::Instructor)], c.instructors) << c.novices << " novices";
        EXPECT_EQ(needs[RoleIndex(Role::Timing)], 2);
        EXPECT_EQ(needs[RoleIndex(Role::Grid)], 2);
        EXPECT_EQ(needs[RoleIndex(Role::Start)], 1);
        EXPECT_EQ(needs[RoleIndex(Role::Captain)], 5);
    }
}

TEST(TurnNeeds, StationsAndGivenNeedsChangeOneRoleEach) {
    NeedsOptions o;
    o.stations = 7;
    EXPECT_EQ(TurnNeeds(o, 0)[RoleIndex(Role::Captain)], 7);
    // The captain need follows the stations until a number is given; then 4 wins over the 7
    // stations.
    o.given[RoleIndex(Role::Captain)] = 4;
    o.given[RoleIndex(Role::Timing)] = 3;
    // A given 0 is a real need of nobody and differs from a need left unset, as Start keeps its
    // default 1.
    o.given[RoleIndex(Role::Grid)] = 0;
    const RoleCounts needs = TurnNeeds(o, 0);
    EXPECT_EQ(needs[RoleIndex(Role::Captain)], 4);
    EXPECT_EQ(needs[RoleIndex(Role::Timing)], 3);
    EXPECT_EQ(needs[RoleIndex(Role::Grid)], 0);
    EXPECT_EQ(needs[RoleIndex(Role::Start)], 1);
    // A given number of instructors replaces the least, not the one for every four novices.
    o.given[RoleIndex(Role::Instructor)] = 1;
    EXPECT_EQ(TurnNeeds(o, 0)[RoleIndex(Role::Instructor)], 1);
    EXPECT_EQ(TurnNeeds(o, 3)[RoleIndex(Role::Instructor)], 1);
    // Nine novices need three instructors, which is above the given least of 1.
    EXPECT_EQ(TurnNeeds(o, 9)[RoleIndex(Role::Instructor)], 3);
    o.given[RoleIndex(Role::Instructor)] = 0;
    EXPECT_EQ(TurnNeeds(o, 0)[RoleIndex(Role::Instructor)], 0);
}

TEST(TurnNeeds, ANovicesClassBeginsWithThePrefix) {
    // Capitals and a leading space do not matter, but the prefix must stand unbroken at the start:
    // "SNOV" and "N OV" fail.
    EXPECT_EQ(zemlok::NoviceClasses({"NOVCS", "novstx", " Nov-STR", "NOV", "Novice", "CS", "SNOV", "NO", "", "N OV"},
                                    zemlok::DefaultNovicePrefix),
              (std::vector<bool>{true, true, true, true, true, false, false, false, false, false}));
    EXPECT_EQ(zemlok::NoviceClasses({"NOVCS", "RookieCS"}, "rookie"), (std::vector<bool>{false, true}));
    EXPECT_EQ(zemlok::NoviceClasses({"NOVCS"}, ""), std::vector<bool>{false});
}

TEST(TurnNeeds, AGivenNeedNamesARoleAndANumber) {
    const auto need = GivenNeedOf("Timing & Scoring = 3");
    // The assertion ends the test before an empty result could be dereferenced below.
    ASSERT_TRUE(need);
    EXPECT_EQ(need->role, Role::Timing);
    EXPECT_EQ(need->count, 3);
    EXPECT_EQ(GivenNeedOf("captain=0")->count, 0);
    EXPECT_EQ(GivenNeedOf("Grid=200")->count, 200);
    // 200 is the largest count accepted, and the whole text after the equals sign must be a
    // number, so "2x" and "1.5" are refused.
    for (const char* bad : {"Grid", "Grid=", "Grid=201", "Grid=-1", "Grid=2x", "Flagger=2", "=2", "Grid=1.5"})
        EXPECT_FALSE(GivenNeedOf(bad)) << bad;
}

}  // namespace
