#include "balanced_groups/balanced_groups.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "grouping_fixtures.h"

namespace {

using namespace zemlok::balanced;
using groupfix::Driver;
using groupfix::Roster;
using zemlok::EntrantRecord;

// The outcome is either a plan or a refusal, so its type is checked before std::get, which would
// throw on the wrong one. ADD_FAILURE is used because the ASSERT macros can't be used in a
// function that returns a value.
GroupPlan PlanOf(const std::vector<EntrantRecord>& e, std::size_t classCount, GroupingOptions o) {
    GroupingOutcome out = BalanceGroups(e, classCount, o);
    if (!std::holds_alternative<GroupPlan>(out)) {
        ADD_FAILURE() << "refused";
        return {};
    }
    return std::get<GroupPlan>(out);
}

// Without a measure the choice is left to BalanceGroups: time when every entrant has an estimate,
// count when one is missing.
GroupingOptions Groups(int n, bool split = false, std::optional<Measure> m = std::nullopt) {
    GroupingOptions o;
    o.groups = n;
    o.splitClasses = split;
    o.measure = m;
    return o;
}

// Class indexes from 0 up to classCount - 1 are classes; an entrant with -1 or a higher index
// belongs to none. With split set, entrants are placed one by one instead of by whole classes.
struct RuleCase {
    std::string what;
    std::vector<Driver> drivers;
    std::size_t classCount;
    int groups;
    bool split = false;
};

// Drivers of one car always run in different groups, and classes stay whole unless their own
// co-drivers split them; the fixture's rules are checked from the entrants alone.
TEST(BalancedGroups, CoDriversApartClassesWholeEveryonePlaced) {
    // Each driver is given as car number, class index, lap estimate and the car numbers it names
    // as shared. It is enough that one of two drivers names the other. In the case of two shared
    // cars in one class, cars 1 and 2 can run together and 101 and 102 together, so two parts are
    // enough even with four groups to fill.
    const std::vector<RuleCase> cases = {
        {"two drivers of one car in one class",
         {{12, 0, 60, {112, 0, 0}}, {112, 0, 61}, {5, 0, 70}, {6, 1, 70}, {7, 1, 71}, {8, 2, 65}},
         3, 2},
        {"named back and forth, across two classes",
         {{12, 0, 60, {112, 0, 0}}, {112, 1, 61, {12, 0, 0}}, {5, 0, 70}, {6, 1, 70}, {7, 2, 71}, {8, 2, 65}},
         3, 2},
        {"a chain: 12 names 112, 112 names 212, one car of three drivers",
         {{12, 0, 60, {112, 0, 0}}, {112, 0, 61, {212, 0, 0}}, {212, 0, 62}, {1, 1, 60}, {2, 1, 60}, {3, 2, 60}},
         3, 3},
        {"a star across three classes",
         {{30, 0, 60, {130, 230, 0}}, {130, 1, 61}, {230, 2, 62}, {1, 0, 60}, {2, 1, 60}, {3, 2, 60}, {4, 3, 90}},
         4, 3},
        {"classes linked in a ring by co-drivers, two groups: no way with every class whole",
         {{1, 0, 60, {2, 0, 0}}, {2, 1, 60}, {3, 1, 60, {4, 0, 0}}, {4, 2, 60}, {5, 2, 60, {6, 0, 0}},
          {6, 0, 60}, {7, 0, 60}, {8, 1, 60}, {9, 2, 60}},
         3, 2},
        {"co-drivers of no class and of a class past the class file",
         {{12, -1, 60, {112, 0, 0}}, {112, -1, 61}, {20, 9, 60, {120, 0, 0}}, {120, 9, 60}, {3, 0, 60}},
         2, 2},
        {"two cars of two drivers in one class: two parts, not four",
         {{1, 0, 60, {101, 0, 0}}, {101, 0, 60}, {2, 0, 60, {102, 0, 0}}, {102, 0, 60}, {3, 0, 60}, {4, 1, 60},
          {5, 1, 60}, {6, 2, 60}},
         3, 4},
        {"car number 0 and shared numbers 0 are no sharing",
         {{0, 0, 60}, {0, 0, 60}, {0, 1, 60}, {7, 1, 60}},
         2, 2},
        {"entrants one by one, co-drivers still apart",
         {{12, 0, 60, {112, 0, 0}}, {112, 0, 61}, {5, 0, 70}, {6, 0, 70}, {7, 0, 71}, {8, 0, 65}},
         1, 2, true},
        {"one group, no sharing",
         {{1, 0, 60}, {2, 1, 61}, {3, 2, 62}},
         3, 1},
    };
    for (const RuleCase& c : cases) {
        const std::vector<EntrantRecord> e = Roster(c.drivers);
        const GroupPlan plan = PlanOf(e, c.classCount, Groups(c.groups, c.split));
        groupfix::ExpectHardRules(e, c.classCount, c.groups, c.split, plan, c.what);
    }
}

// Car numbers that repeat from class to class: a shared number joins only the holder the rule
// names (the one listing back, the one of the class or of its novice variant), so two groups do
// for cars that "everyone holding the number" would have made one car of four drivers.
TEST(BalancedGroups, ASharedNumberHeldInSeveralClassesJoinsOnlyTheNamedHolder) {
    const std::vector<std::string> classes = {"CAM-C", "DST", "CS", "NOVCS"};
    const auto e = Roster({
        {12, 0, 60, {112, 0, 0}},  // 0 and 1: one car in CAM-C
        {112, 0, 61, {12, 0, 0}},
        {12, 1, 62, {35, 0, 0}},  // 2 and 3: one car in DST, the number 12 again
        {35, 1, 63, {12, 0, 0}},
        {7, 3, 64, {107, 0, 0}},  // 4 names 107 of CS (5), its class without the novice prefix
        {107, 2, 65},
        {107, 1, 66},
    });
    const GroupingOutcome out = BalanceGroups(e, classes, Groups(2));
    ASSERT_TRUE(std::holds_alternative<GroupPlan>(out));
    const GroupPlan& plan = std::get<GroupPlan>(out);
    EXPECT_NE(plan.groupOf[0], plan.groupOf[1]);
    EXPECT_NE(plan.groupOf[2], plan.groupOf[3]);
    EXPECT_NE(plan.groupOf[4], plan.groupOf[5]);
    // Only the classes of the two cars of one class each are split for co-drivers.
    ASSERT_EQ(plan.splitForCoDrivers.size(), 2u);
    EXPECT_EQ(plan.splitForCoDrivers[0].classIdx, 0);
    EXPECT_EQ(plan.splitForCoDrivers[1].classIdx, 1);
}

TEST(BalancedGroups, ARingOfClassesIsSplitOnlyAtItsCoDriversAndSaysSo) {
    // Classes 0, 1 and 2 each hold a driver of a car whose other driver runs in the next class:
    // with two groups some class must be split, and only its shared-car drivers leave it.
    const auto e = Roster({{1, 0, 60, {2, 0, 0}}, {2, 1, 60}, {3, 1, 60, {4, 0, 0}}, {4, 2, 60},
                           {5, 2, 60, {6, 0, 0}}, {6, 0, 60}, {7, 0, 60}, {8, 1, 60}, {9, 2, 60}});
    // Whole classes can't work here: class 0 in group 1 forces class 1 into group 2 and class 2
    // back into group 1, where it meets class 0, with which it shares the car of entrants 4 and 5.
    const GroupPlan plan = PlanOf(e, 3, Groups(2));
    groupfix::ExpectHardRules(e, 3, 2, false, plan, "ring");
    // Asserted first, because with an empty list the loop below would pass without checking
    // anything.
    ASSERT_FALSE(plan.splitForCoDrivers.empty());
    for (const SplitClass& s : plan.splitForCoDrivers) {
        EXPECT_EQ(s.groups, (std::vector<int>{1, 2}));
        // Entrants 6, 7 and 8 drive no shared car: the one of the split class is in the group of
        // at most one of the class's co-drivers, never alone with none of them.
        std::set<int> coDriverGroups;
        // 0 is no group number, so the last check of the loop also fails if the class's free
        // entrant is never found.
        int freeGroup = 0;
        for (std::size_t i = 0; i < e.size(); ++i) {
            if (e[i].ClassIdx != s.classIdx) continue;
            // Entrants 0 to 5 are the six co-drivers, two in each class, and the three after them
            // are one for each class.
            if (i >= 6) freeGroup = plan.groupOf[i];
            else coDriverGroups.insert(plan.groupOf[i]);
        }
        // Two different groups here mean that the split runs between the class's two co-drivers.
        EXPECT_EQ(coDriverGroups.size(), 2u) << "class " << s.classIdx;
        EXPECT_TRUE(coDriverGroups.count(freeGroup)) << "class " << s.classIdx;
    }
}

// The cars expected are lists of roster positions counted from 0, not car numbers: {0, 2} stands
// for the first and third entrants, whatever their cars are numbered.
struct RefusalCase {
    std::string what;
    std::vector<Driver> drivers;
    GroupingOptions options;
    GroupingRefusal::Reason reason;
    std::vector<std::vector<std::size_t>> cars;
};

TEST(BalancedGroups, ImpossibleGroupingsAreRefused) {
    // Car 30 names 130 and 130 names 230, so the first three entrants are one car's drivers and
    // need three groups, though 30 and 230 never name each other. The fourth entrant shares
    // nothing and must not be listed.
    const std::vector<Driver> three = {{30, 0, 60, {130, 0, 0}}, {130, 0, 60, {230, 0, 0}}, {230, 1, 60}, {5, 1, 60}};
    // The case of eleven groups has twelve entrants, so its refusal can't come from having fewer
    // entrants than groups. Estimates of 0 and -5 both count as missing.
    const std::vector<RefusalCase> cases = {
        {"three drivers of one car, two groups", three, Groups(2), GroupingRefusal::Reason::TooManyDrivers, {{0, 1, 2}}},
        {"the same, entrants one by one", three, Groups(2, true), GroupingRefusal::Reason::TooManyDrivers, {{0, 1, 2}}},
        {"two drivers of one car, one group",
         {{1, 0, 60}, {12, 0, 60, {112, 0, 0}}, {112, 1, 60}},
         Groups(1), GroupingRefusal::Reason::TooManyDrivers, {{1, 2}}},
        {"every car with too many drivers is named, in roster order",
         {{1, 0, 60, {101, 0, 0}}, {2, 0, 60}, {101, 0, 60}, {3, 0, 60, {103, 0, 0}}, {103, 0, 60}},
         Groups(1), GroupingRefusal::Reason::TooManyDrivers, {{0, 2}, {3, 4}}},
        {"more groups than entrants", {{1, 0, 60}, {2, 0, 60}}, Groups(3), GroupingRefusal::Reason::GroupCount, {}},
        {"no group", {{1, 0, 60}}, Groups(0), GroupingRefusal::Reason::GroupCount, {}},
        {"eleven groups", std::vector<Driver>(12, Driver{1, 0, 60}), Groups(11), GroupingRefusal::Reason::GroupCount, {}},
        {"no entrants", {}, Groups(1), GroupingRefusal::Reason::GroupCount, {}},
        {"by time without a single estimate", {{1, 0, 0}, {2, 0, -5}}, Groups(2, false, Measure::Time),
         GroupingRefusal::Reason::NoEstimates, {}},
    };
    for (const RefusalCase& c : cases) {
        const GroupingOutcome out = BalanceGroups(Roster(c.drivers), 2, c.options);
        // An ASSERT, so that std::get below is not reached with a plan in the outcome.
        ASSERT_TRUE(std::holds_alternative<GroupingRefusal>(out)) << c.what;
        const auto& r = std::get<GroupingRefusal>(out);
        EXPECT_EQ(r.reason, c.reason) << c.what;
        EXPECT_EQ(r.cars, c.cars) << c.what;
        EXPECT_EQ(r.groups, c.options.groups) << c.what;
        EXPECT_EQ(r.entrants, c.drivers.size()) << c.what;
    }
}

TEST(BalancedGroups, OnlyTheGroupNumbersChangeAndTheRecordsKeepTheirOrder) {
    const auto e = Roster({{12, 0, 60, {112, 0, 0}}, {112, 0, 61}, {5, 1, 70}, {6, 2, 70}, {7, -1, 71}, {8, 3, 65}});
    const GroupPlan plan = PlanOf(e, 3, Groups(3));
    const std::vector<EntrantRecord> grouped = WithGroups(e, plan);
    ASSERT_EQ(grouped.size(), e.size());
    for (std::size_t i = 0; i < e.size(); ++i) {
        EXPECT_EQ(grouped[i].GroupNo, plan.groupOf[i]);
        // With the old group number put back, the encoded records must be equal, so a change to
        // any other encoded field shows without each being named here.
        EntrantRecord back = grouped[i];
        back.GroupNo = e[i].GroupNo;
        EXPECT_EQ(zemlok::EncodeRecord(back), zemlok::EncodeRecord(e[i])) << "entrant " << i;
    }
}

// Equal parts go in roster order, each to the lightest group and the lower group on a tie, and
// the groups are numbered by their first entrant: the same roster gives the same groups.
TEST(BalancedGroups, TiesAreBrokenByRosterOrderAndLowerGroup) {
    // In the last case class 2, with two cars, is placed first, and classes 0 and 1 then go
    // together into the other group. Numbering by first entrant makes that other group number 1,
    // hence 1, 1, 2, 2.
    const struct {
        std::string what;
        std::vector<Driver> drivers;
        int groups;
        std::vector<std::int16_t> expected;
    } cases[] = {
        {"four equal classes, two groups", {{1, 0}, {2, 1}, {3, 2}, {4, 3}}, 2, {1, 2, 1, 2}},
        {"six equal classes, three groups", {{1, 0}, {2, 1}, {3, 2}, {4, 3}, {5, 4}, {6, 5}}, 3, {1, 2, 3, 1, 2, 3}},
        {"the heavier class first wherever it stands", {{1, 0}, {2, 1}, {3, 2}, {4, 2}}, 2, {1, 1, 2, 2}},
    };
    for (const auto& c : cases) {
        const auto e = Roster(c.drivers);
        const GroupPlan first = PlanOf(e, 6, Groups(c.groups));
        EXPECT_EQ(first.groupOf, c.expected) << c.what;
        // A second run on the same records must repeat the first exactly.
        EXPECT_EQ(PlanOf(e, 6, Groups(c.groups)).groupOf, first.groupOf) << c.what;
    }
}

TEST(BalancedGroups, TheMeasureAndTheMedianOfMissingEstimates) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Zero, negative and NaN estimates count as missing and stay out of the median: 60 and 65
    // seconds give 62500 milliseconds. The median is reported even when the load is a count of
    // cars, as in the second and last cases.
    const struct {
        std::string what;
        std::vector<Driver> drivers;
        std::optional<Measure> measure;
        Measure used;
        int without;
        std::int64_t median;
    } cases[] = {
        {"every estimate given: by time", {{1, 0, 60}, {2, 1, 70.5f}, {3, 2, 80}}, std::nullopt, Measure::Time, 0, 70500},
        {"one missing: by count", {{1, 0, 60}, {2, 1, 0}, {3, 2, 80}}, std::nullopt, Measure::Count, 1, 70000},
        {"by time asked, the missing one as the median of three", {{1, 0, 60}, {2, 1, 0}, {3, 2, 80}, {4, 3, 70}},
         Measure::Time, Measure::Time, 1, 70000},
        {"the median of two given: their mean", {{1, 0, 60}, {2, 1, -3}, {3, 2, 65}, {4, 3, nan}}, Measure::Time,
         Measure::Time, 2, 62500},
        {"by count asked with every estimate given", {{1, 0, 60}, {2, 1, 70}}, Measure::Count, Measure::Count, 0, 65000},
    };
    for (const auto& c : cases) {
        const auto e = Roster(c.drivers);
        GroupingOptions o = Groups(2);
        o.measure = c.measure;
        const GroupPlan plan = PlanOf(e, 4, o);
        EXPECT_EQ(plan.measure, c.used) << c.what;
        // Tells whether the caller asked for a measure, not which one was used.
        EXPECT_EQ(plan.measureChosen, c.measure.has_value()) << c.what;
        EXPECT_EQ(plan.withoutEstimate, c.without) << c.what;
        EXPECT_EQ(plan.medianMillis, c.median) << c.what;
        // Every group's lap total: the estimates given, and by time the missing ones as the median.
        std::vector<std::int64_t> laps(2, 0), cars(2, 0);
        for (std::size_t i = 0; i < e.size(); ++i) {
            const bool given = std::isfinite(e[i].LapEst) && e[i].LapEst > 0;
            // Worked out here independently of the plan. By count a missing estimate adds nothing
            // to the lap total; by time it adds the median, so the third case totals 60 + 70 + 80
            // + 70 seconds, or 280000.
            const std::int64_t lap = given ? std::llround(e[i].LapEst * 1000.0) : c.used == Measure::Time ? c.median : 0;
            laps[static_cast<std::size_t>(plan.groupOf[i] - 1)] += lap;
            cars[static_cast<std::size_t>(plan.groupOf[i] - 1)] += 1;
        }
        std::int64_t total = 0, heaviest = 0;
        for (std::size_t g = 0; g < 2; ++g) {
            EXPECT_EQ(plan.groups[g].lapMillis, laps[g]) << c.what;
            const std::int64_t load = c.used == Measure::Time ? laps[g] : cars[g];
            EXPECT_EQ(plan.groups[g].load, load) << c.what;
            total += load;
            heaviest = std::max(heaviest, load);
        }
        EXPECT_EQ(plan.totalLoad, total) << c.what;
        // The largest share is the heaviest load over an even load, total / 2 here. Three cars
        // split 2 and 1 give 2 * 2 / 3, about 1.33; 1.0 is a perfect balance.
        EXPECT_DOUBLE_EQ(plan.largestShare, static_cast<double>(heaviest) * 2 / static_cast<double>(total)) << c.what;
    }
}

// Classes of 5, 4, 3, 3 and 3 cars: largest first into the lighter group gives 10 and 8; the
// search finds 9 and 9.
TEST(BalancedGroups, BetterThanLargestFirstWhereThatIsUneven) {
    std::vector<Driver> drivers;
    std::int16_t car = 1;
    for (int cls = 0; cls < 5; ++cls) {
        // Car numbers run on from 1 to 18 and none is shared, so the classes stay whole. The lap
        // of 0 is no estimate, which makes the measure a count of cars although none was asked
        // for.
        for (int k = 0; k < (cls == 0 ? 5 : cls == 1 ? 4 : 3); ++k) drivers.push_back({car++, static_cast<std::int16_t>(cls), 0});
    }
    const GroupPlan plan = PlanOf(Roster(drivers), 5, Groups(2));
    EXPECT_EQ(plan.measure, Measure::Count);
    // Only 5 + 4 against 3 + 3 + 3 gives 9 and 9, so both loads must come from that one division.
    EXPECT_EQ(plan.groups[0].load, 9);
    EXPECT_EQ(plan.groups[1].load, 9);
    EXPECT_DOUBLE_EQ(plan.largestShare, 1.0);
}

// Three groups for three entrants is not refused, even though two whole classes can fill only two
// of them: the limit is the number of entrants, not of classes. Placed one by one, the same
// entrants fill all three groups.
TEST(BalancedGroups, FewerWholeClassesThanGroupsLeaveGroupsEmpty) {
    const auto e = Roster({{1, 0, 60}, {2, 0, 60}, {3, 1, 60}});
    const GroupPlan whole = PlanOf(e, 2, Groups(3));
    EXPECT_EQ(whole.groupOf, (std::vector<std::int16_t>{1, 1, 2}));
    EXPECT_EQ(whole.groups[2].cars, 0);
    EXPECT_TRUE(whole.groups[2].classes.empty());
    const GroupPlan split = PlanOf(e, 2, Groups(3, true));
    for (const GroupSummary& g : split.groups) EXPECT_EQ(g.cars, 1);
}

// One group takes everybody, so only the order of its class list is tested. Class -1 and class 7,
// past the three classes, share a single NoClass at the end.
TEST(BalancedGroups, ClassesOfAGroupInClassFileOrderNoClassLast) {
    const auto e = Roster({{1, 2, 60}, {2, -1, 60}, {3, 0, 60}, {4, 7, 60}, {5, 1, 60}});
    const GroupPlan plan = PlanOf(e, 3, Groups(1));
    EXPECT_EQ(plan.groups[0].classes, (std::vector<int>{0, 1, 2, NoClass}));
}

}  // namespace
