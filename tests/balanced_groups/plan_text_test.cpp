/*
 * The tests fill GroupPlan and GroupingRefusal values by hand, turn them into text with PlanLines
 * and RefusalLines, and compare the strings exactly, so wording, spacing and line order are all
 * pinned. No grouping is computed, so the figures in one plan need not agree with each other.
 * Classes and entrants are given as zero-based positions in the class list and the roster, while
 * groups carry numbers from 1. The roster is passed only where the text has to name entrants.
 */
#include "balanced_groups/plan_text.h"

#include <gtest/gtest.h>

#include "grouping_fixtures.h"

namespace {

using namespace zemlok::balanced;
using Lines = std::vector<std::string>;

// The load simply repeats the lap time, even in plans measured by count. The novices field keeps
// its default, so tests that need a novice figure set it afterwards.
GroupSummary Group(int number, int cars, std::int64_t lapMillis, std::vector<int> classes) {
    GroupSummary g;
    g.number = number;
    g.cars = cars;
    g.lapMillis = lapMillis;
    g.load = lapMillis;
    g.classes = std::move(classes);
    return g;
}

// The padded and empty names are deliberate input: index 1 must print without its surrounding
// spaces, and index 3 must print as "class 4 (no name)", its position plus one.
const std::vector<std::string> kClasses = {"CS", "  Street Touring ", "DSP", ""};

TEST(PlanText, OneLineAGroupThenTheShareThenTheNotes) {
    GroupPlan plan;
    // 2730500 ms is 45 minutes and 30.5 seconds, hence 45:30.500. NoClass prints as "no class",
    // and the group with no entrants ends after its time and brings the closing note about empty
    // groups.
    plan.groups = {Group(1, 42, 2730500, {0, 2}), Group(2, 1, 65250, {1, NoClass}), Group(3, 0, 0, {})};
    plan.measure = Measure::Time;
    plan.withoutEstimate = 3;
    plan.medianMillis = 65300;
    // This is 101.49 percent and must print as 101, so a share is not rounded up to the next whole
    // percent.
    plan.largestShare = 1.0149;
    // Each entry is a class index and the groups it runs in; two groups are joined with "and",
    // three with a comma first.
    plan.splitForCoDrivers = {{0, {1, 2}}, {3, {1, 2, 3}}};
    EXPECT_EQ(PlanLines(plan, kClasses),
              (Lines{"Group 1   42 cars   45:30.500   CS, DSP",
                     "Group 2    1 car    01:05.250   Street Touring, no class",
                     "Group 3    0 cars   00:00.000",
                     "Largest group 101% of the ideal",
                     "Balanced by estimated lap time",
                     "3 entrants without an estimated lap counted as the median, 01:05.300",
                     "Class CS split over groups 1 and 2 for drivers sharing a car",
                     "Class class 4 (no name) split over groups 1, 2 and 3 for drivers sharing a car",
                     "Group 3 has no entrants: the classes kept whole are fewer than the groups"}));
}

TEST(PlanText, ColumnsLineUpForTenGroupsAndLongTotals) {
    GroupPlan plan;
    plan.measure = Measure::Count;
    plan.measureChosen = true;
    // Only group 10 has the wide values, so the other nine lines show the padding. 6000000 ms
    // prints as 100:00.000 because minutes do not roll over into hours.
    for (int g = 1; g <= 10; ++g) plan.groups.push_back(Group(g, g == 10 ? 120 : 9, g == 10 ? 6000000 : 540000, {2}));
    const Lines lines = PlanLines(plan, kClasses);
    EXPECT_EQ(lines[0], "Group  1     9 cars    09:00.000   DSP");
    EXPECT_EQ(lines[9], "Group 10   120 cars   100:00.000   DSP");
    EXPECT_EQ(lines[10], "Largest group 100% of the ideal");
    EXPECT_EQ(lines[11], "Balanced by the number of cars");
    // Ten groups, the share and the measure make 12 lines, so nothing else may be added when the
    // remaining fields keep their defaults.
    EXPECT_EQ(lines.size(), 12u);
}

TEST(PlanText, TheMeasureNote) {
    // Entrants without an estimate are mentioned in two situations: under Time as counted at the
    // median, and under Count as the reason for it, but only when the measure was not chosen.
    const struct {
        Measure measure;
        bool chosen;
        int without;
        Lines notes;
    } cases[] = {
        {Measure::Time, false, 0, {"Balanced by estimated lap time"}},
        {Measure::Time, true, 1,
         {"Balanced by estimated lap time", "1 entrant without an estimated lap counted as the median, 01:10.000"}},
        {Measure::Count, false, 1, {"Balanced by the number of cars, as 1 entrant has no estimated lap"}},
        {Measure::Count, false, 5, {"Balanced by the number of cars, as 5 entrants have no estimated lap"}},
        {Measure::Count, true, 5, {"Balanced by the number of cars"}},
    };
    for (const auto& c : cases) {
        GroupPlan plan;
        plan.groups = {Group(1, 2, 140000, {0})};
        plan.measure = c.measure;
        plan.measureChosen = c.chosen;
        plan.withoutEstimate = c.without;
        plan.medianMillis = 70000;
        Lines lines = PlanLines(plan, kClasses);
        // The first two lines, the single group and the share, are skipped so that only the notes
        // are compared.
        EXPECT_EQ(Lines(lines.begin() + 2, lines.end()), c.notes) << c.without;
    }
}

// What keeping the posted groups changed comes first, a line an entrant (forced moves, moves,
// the placed), then the kept and the moves; the novices of each group stand in its line, the
// club's rules and a fresh grouping's changed numbers among the notes.
TEST(PlanText, PlacedAndMovedEntrantsFirstThenTheGroups) {
    // Entrant 1 is not renamed below, so it appears under the roster's own First1 Last1.
    auto e = groupfix::Roster({{12, 0, 60}, {112, 0, 61}, {777, 1, 62}, {5, 3, 63}, {6, 2, 64}});
    zemlok::StoreText(e[0].NameFirst, "Ann");
    zemlok::StoreText(e[0].NameLast, "Ash");
    zemlok::StoreText(e[2].NameFirst, "Late");
    zemlok::StoreText(e[2].NameLast, "Comer");
    GroupPlan plan;
    plan.groups = {Group(1, 2, 121000, {0}), Group(2, 3, 189000, {1, 2, 3})};
    plan.groups[0].novices = 0;
    // A two-digit count here makes the 0 of group 1 line up in a wider column.
    plan.groups[1].novices = 12;
    plan.measure = Measure::Time;
    plan.largestShare = 1.22;
    plan.keptPosted = true;
    // The order is entrant, from, to, co-driver: entrant 1 leaves group 1 for group 2 because of
    // entrant 0. With coDrivers at its default the text says "apart from".
    plan.forced = {{1, 1, 2, 0}};
    plan.moved = {{0, 2, 1, std::nullopt}};
    // From is 0 because a placed entrant had no group before, and the line names only the new one.
    plan.placed = {{2, 0, 2, std::nullopt}};
    plan.kept = 126;
    plan.movesAllowed = 3;
    // One move is charged although two are listed, since the forced one is reported on its own
    // line.
    plan.movesCost = 1;
    plan.novicesSpread = true;
    plan.together = {{1, 2}};
    // The third value turns the ending into "as posted" instead of "for drivers sharing a car".
    plan.splitForCoDrivers = {{0, {1, 2}, true}};
    EXPECT_EQ(PlanLines(plan, kClasses, e),
              (Lines{"Moved (forced): First1 Last1 (car 112) from group 1 to group 2, apart from Ann Ash (car 12)",
                     "Moved: Ann Ash (car 12) from group 2 to group 1",
                     "Placed: Late Comer (car 777) in group 2",
                     "Kept 126 entrants in their groups",
                     "Moves: 1 of the 3 allowed",
                     "Forced moves: 1, as the drivers of one car run apart, not counted among the moves allowed",
                     "Group 1   2 cars   02:01.000    0 novices   CS",
                     "Group 2   3 cars   03:09.000   12 novices   Street Touring, DSP, class 4 (no name)",
                     "Largest group 122% of the ideal",
                     "Balanced by estimated lap time",
                     "Novices spread as evenly as their classes allow, 0 to 12 in each",
                     "Classes Street Touring and DSP run together in group 2",
                     "Class CS split over groups 1 and 2 as posted"}));

    GroupPlan fresh;
    // Both groups have one car, yet "car" is still padded to the width of "cars"; "novice" is
    // treated the same way.
    fresh.groups = {Group(1, 1, 60000, {0}), Group(2, 1, 60000, {1})};
    fresh.groups[0].novices = 1;
    fresh.measure = Measure::Count;
    fresh.measureChosen = true;
    fresh.coDrivers = CoDrivers::Together;
    fresh.sharedCars = true;
    // These two give the last note, 5 of 120, which concerns a fresh grouping of entrants who
    // already had groups.
    fresh.hadGroups = 120;
    fresh.changedGroup = 5;
    fresh.novicesSpread = true;
    EXPECT_EQ(PlanLines(fresh, kClasses, e),
              (Lines{"Group 1   1 car    01:00.000   1 novice    CS", "Group 2   1 car    01:00.000   0 novices   Street Touring",
                     "Largest group 100% of the ideal", "Balanced by the number of cars",
                     "Novices spread over the groups, 0 to 1 in each", "Drivers of one car run in one group",
                     "5 of the 120 entrants who had a group changed group"}));

    GroupPlan none;
    none.groups = {Group(1, 1, 60000, {0})};
    none.keptPosted = true;
    // Moves are allowed but none is listed, so the line says that none would make the heaviest
    // group lighter.
    none.movesAllowed = 2;
    none.kept = 1;
    // Together changes the forced move's wording from "apart from" to "to join", and the reason in
    // the forced count with it.
    none.coDrivers = CoDrivers::Together;
    none.forced = {{1, 2, 1, 0}};
    const Lines lines = PlanLines(none, kClasses, e);
    EXPECT_EQ(Lines(lines.begin(), lines.begin() + 4),
              (Lines{"Moved (forced): First1 Last1 (car 112) from group 2 to group 1, to join Ann Ash (car 12)",
                     "Kept 1 entrant in its group", "Moves: none of the 2 allowed makes the heaviest group lighter",
                     "Forced moves: 1, as the drivers of one car run in one group, not counted among the moves allowed"}));
}

TEST(PlanText, WhyNoGroupsWereMade) {
    // The numbers in braces are the other cars sharing the entry, with 0 filling an unused place:
    // 30 goes with 130 and 230, and 7 with 107.
    auto e = groupfix::Roster({{30, 0, 60, {130, 230, 0}}, {5, 0}, {130, 0}, {230, 1}, {7, 0, 60, {107, 0, 0}}, {107, 1}});
    zemlok::StoreText(e[2].NameFirst, "");  // no name: named by its place
    zemlok::StoreText(e[2].NameLast, "");
    using Reason = GroupingRefusal::Reason;
    // A refusal lists its reason, the groups asked for, the number of entrants, the cars with too
    // many drivers as entrant positions, and the shortfall. For GroupCount the figures select the
    // message: 7 groups for 6 entrants exceeds the entrants, 11 for 60 exceeds the limit of 10,
    // and 0 entrants has its own text.
    const struct {
        GroupingRefusal refusal;
        Lines lines;
    } cases[] = {
        {{Reason::TooManyDrivers, 2, 6, {{0, 2, 3}}},
         {"car 30 has 3 drivers but there are only 2 groups to keep them apart: First0 Last0 (car 30), "
          "entrant 3 (car 130) and First3 Last3 (car 230)"}},
        {{Reason::TooManyDrivers, 1, 6, {{0, 2, 3}, {4, 5}}},
         {"car 30 has 3 drivers but there is only 1 group to keep them apart: First0 Last0 (car 30), "
          "entrant 3 (car 130) and First3 Last3 (car 230)",
          "car 7 has 2 drivers but there is only 1 group to keep them apart: First4 Last4 (car 7) and "
          "First5 Last5 (car 107)"}},
        {{Reason::GroupCount, 7, 6, {}}, {"7 groups for 6 entrants: at most 6 groups"}},
        {{Reason::GroupCount, 2, 1, {}}, {"2 groups for 1 entrant: at most 1 group"}},
        {{Reason::GroupCount, 1, 0, {}}, {"there are no entrants to put into groups"}},
        {{Reason::GroupCount, 11, 60, {}}, {"the number of groups must be a whole number from 1 to 10"}},
        {{Reason::NoEstimates, 2, 6, {}}, {"no entrant has an estimated lap to balance the groups by"}},
        {{Reason::RuleUnmet, 2, 6, {}, 3}, {"no grouping found meets the rule for whole groups: the best falls 3 short"}},
    };
    // Each car with too many drivers gets its own line, so the second case expects two.
    for (const auto& c : cases) EXPECT_EQ(RefusalLines(c.refusal, e), c.lines);
}

}  // namespace
