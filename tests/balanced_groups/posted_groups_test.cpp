// Groups that stay posted: late entrants placed without moving anyone, the moves the drivers of a
// car force, a few moves allowed, and the numbers a fresh grouping of a grouped roster keeps.
#include <gtest/gtest.h>

#include <algorithm>

#include "balanced_groups/club_rules.h"
#include "balanced_groups/plan_text.h"
#include "club_field.h"

namespace {

using namespace zemlok::balanced;
using groupfix::Driver;
using groupfix::Rng;
using groupfix::Roster;
using zemlok::EntrantRecord;
using Lines = std::vector<std::string>;

template <typename Classes>
GroupPlan PlanOf(const std::vector<EntrantRecord>& e, const Classes& classes, const GroupingOptions& o) {
    const GroupingOutcome out = BalanceGroups(e, classes, o);
    if (!std::holds_alternative<GroupPlan>(out)) {
        ADD_FAILURE() << "refused";
        return {};
    }
    return std::get<GroupPlan>(out);
}

GroupingOptions Keep(int groups, int moves = 0) {
    GroupingOptions o;
    o.groups = groups;
    o.keepPosted = true;
    o.moves = moves;
    return o;
}

std::vector<EntrantRecord> Posted(std::vector<Driver> drivers, const std::vector<std::int16_t>& groups) {
    std::vector<EntrantRecord> e = Roster(drivers);
    for (std::size_t i = 0; i < e.size(); ++i) e[i].GroupNo = groups[i];
    return e;
}

// A morning on seeded fields of 60 to 160 entrants: the posted groups, then a few late entrants.
// Keeping the groups moves no posted entrant, places exactly the late ones, each with its class
// when its class runs in one group that holds no driver of its car, and keeps co-drivers apart.
TEST(PostedGroups, KeepPlacesOnlyTheLateEntrantsAndMovesNoOne) {
    Rng rng(3333);
    int joined = 0;
    for (int round = 0; round < 40; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const int groups = rng.between(2, 5);
        const groupfix::ClubField f = groupfix::PostedField(rng, rng.between(60, 160), rng.between(1, 6), groups);
        const GroupPlan plan = PlanOf(f.entrants, f.classes.size(), Keep(groups));
        groupfix::ExpectCoDriverRule(f.entrants, f.classes.size(), plan, CoDrivers::Apart, "apart");
        int posted = 0, late = 0;
        const std::vector<std::size_t> leader = groupfix::CarLeaders(f.entrants, f.classes.size());
        for (std::size_t i = 0; i < f.entrants.size(); ++i) {
            if (f.entrants[i].GroupNo > 0) {
                ++posted;
                EXPECT_EQ(plan.groupOf[i], f.entrants[i].GroupNo) << "entrant " << i;
                continue;
            }
            ++late;
            std::set<int> classGroups, carGroups;
            for (std::size_t j = 0; j < f.entrants.size(); ++j) {
                if (f.entrants[j].GroupNo == 0) continue;
                if (f.entrants[j].ClassIdx == f.entrants[i].ClassIdx) classGroups.insert(f.entrants[j].GroupNo);
                if (leader[j] == leader[i]) carGroups.insert(f.entrants[j].GroupNo);
            }
            if (classGroups.size() == 1 && !carGroups.count(*classGroups.begin())) {
                EXPECT_EQ(plan.groupOf[i], *classGroups.begin()) << "entrant " << i << " not with its class";
                ++joined;
            }
        }
        EXPECT_EQ(plan.kept, posted);
        EXPECT_EQ(static_cast<int>(plan.placed.size()), late);
        EXPECT_TRUE(plan.moved.empty() && plan.forced.empty());
    }
    EXPECT_GT(joined, 40);
}

// Late entrants of classes no posted entrant runs in go where the heaviest group stays lightest:
// one alone to the lightest group, two classes between the two lighter ones.
TEST(PostedGroups, NewClassesGoWhereTheHeaviestGroupStaysLightest) {
    const std::vector<Driver> posted = {{1, 0, 60}, {2, 0, 60}, {3, 1, 60}, {4, 2, 60}, {5, 2, 60}, {6, 2, 60}};
    const std::vector<std::int16_t> groups = {1, 1, 2, 3, 3, 3};
    std::vector<Driver> one = posted;
    one.push_back({7, 3, 61});
    EXPECT_EQ(PlanOf(Posted(one, {1, 1, 2, 3, 3, 3, 0}), 5, Keep(3)).groupOf.back(), 2);
    std::vector<Driver> two = posted;
    two.push_back({7, 3, 70});
    two.push_back({8, 4, 65});
    const GroupPlan plan = PlanOf(Posted(two, {1, 1, 2, 3, 3, 3, 0, 0}), 5, Keep(3));
    EXPECT_EQ(plan.groupOf[6], 2);
    EXPECT_EQ(plan.groupOf[7], 1);
    EXPECT_EQ(plan.placed.size(), 2u);
}

// The drivers of a car make moves of posted entrants that no K allows: listed as forced, each
// with the driver it leaves or joins, and counted apart from the moves allowed.
TEST(PostedGroups, MovesTheDriversOfACarForce) {
    const struct {
        std::string what;
        std::vector<Driver> drivers;
        std::vector<std::int16_t> posted;
        CoDrivers rule;
        std::vector<std::int16_t> groups;
        std::vector<std::pair<std::size_t, std::size_t>> forced;  // entrant, co-driver
    } cases[] = {
        {"two drivers of one car posted in one group: the later leaves",
         {{12, 0, 60, {112, 0, 0}}, {112, 0, 61}, {5, 1, 70}, {6, 2, 65}},
         {1, 1, 2, 2}, CoDrivers::Apart, {1, 2, 2, 2}, {{1, 0}}},
        {"three drivers, two of them in group 2",
         {{12, 0, 60, {112, 212, 0}}, {112, 1, 61}, {212, 2, 62}, {5, 1, 70}, {6, 2, 65}, {7, 0, 65}},
         {1, 2, 2, 2, 1, 3}, CoDrivers::Apart, {1, 2, 3, 2, 1, 3}, {{2, 1}}},
        {"together: the one outside the first driver's group joins it",
         {{12, 0, 60, {112, 0, 0}}, {112, 1, 61}, {5, 1, 70}, {6, 2, 65}},
         {1, 2, 2, 1}, CoDrivers::Together, {1, 1, 2, 1}, {{1, 0}}},
        {"together: the group holding most of the car keeps it",
         {{12, 0, 60, {112, 212, 0}}, {112, 1, 61}, {212, 1, 62}, {5, 1, 70}, {6, 2, 65}},
         {1, 2, 2, 2, 1}, CoDrivers::Together, {2, 2, 2, 2, 1}, {{0, 1}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GroupingOptions o = Keep(c.drivers.size() > 5 ? 3 : 2);
        o.coDrivers = c.rule;
        const std::vector<EntrantRecord> e = Posted(c.drivers, c.posted);
        const GroupPlan plan = PlanOf(e, 3, o);
        EXPECT_EQ(plan.groupOf, c.groups);
        ASSERT_EQ(plan.forced.size(), c.forced.size());
        for (std::size_t k = 0; k < c.forced.size(); ++k) {
            EXPECT_EQ(plan.forced[k].entrant, c.forced[k].first);
            EXPECT_EQ(plan.forced[k].coDriver, c.forced[k].second);
            EXPECT_EQ(plan.forced[k].from, c.posted[c.forced[k].first]);
        }
        EXPECT_EQ(plan.movesCost, 0);
        EXPECT_TRUE(plan.moved.empty());
    }
}

// Posted groups of 5 + 4 + 3 cars and 2 + 1 + 1: K moves, whole classes counting by their
// entrants, the fewest for the most gain, every one listed.
TEST(PostedGroups, AtMostKPostedEntrantsMoveAndEachIsListed) {
    std::vector<Driver> drivers;
    std::vector<std::int16_t> posted;
    std::int16_t car = 1;
    const int sizes[] = {5, 4, 3, 2, 1, 1};
    const std::int16_t groupOfClass[] = {1, 1, 1, 2, 2, 2};
    for (int c = 0; c < 6; ++c) {
        for (int k = 0; k < sizes[c]; ++k) {
            drivers.push_back({car++, static_cast<std::int16_t>(c), 60});
            posted.push_back(groupOfClass[c]);
        }
    }
    const std::vector<EntrantRecord> e = Posted(drivers, posted);
    for (int k : {0, 1, 2, 3, 4, 5, 9}) {
        SCOPED_TRACE("K = " + std::to_string(k));
        const GroupPlan plan = PlanOf(e, 6, Keep(2, k));
        EXPECT_LE(plan.movesCost, k);
        EXPECT_EQ(static_cast<int>(plan.moved.size()), plan.movesCost);
        for (const EntrantMove& m : plan.moved) {
            EXPECT_EQ(m.from, posted[m.entrant]);
            EXPECT_EQ(m.to, plan.groupOf[m.entrant]);
        }
        // Only whole classes move.
        for (std::size_t i = 0; i < e.size(); ++i) {
            for (std::size_t j = 0; j < e.size(); ++j) {
                if (e[i].ClassIdx == e[j].ClassIdx) {
                    EXPECT_EQ(plan.groupOf[i], plan.groupOf[j]);
                }
            }
        }
        // The heaviest group: 12 cars against 4 without moves; the class of 3 alone gives 9 and
        // 7, the class of 4 (or 3 + 1) gives 8 and 8, the best there is.
        const int heaviest = std::max(plan.groups[0].cars, plan.groups[1].cars);
        EXPECT_EQ(heaviest, k < 3 ? 12 : k == 3 ? 9 : 8);
        EXPECT_EQ(plan.movesCost, k < 3 ? 0 : k == 3 ? 3 : 4);
    }
}

// A fresh grouping of a roster that has groups keeps their numbers: the same roster under other
// numbers gets them back; an older grouping keeps as many as the best matching can.
TEST(PostedGroups, AFreshGroupingKeepsTheNumbersItCan) {
    Rng rng(3334);
    for (int round = 0; round < 30; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const int groups = rng.between(2, 6);
        groupfix::ClubField f = groupfix::PostedField(rng, rng.between(30, 120), 0, groups);
        GroupingOptions o;
        o.groups = groups;
        o.measure = Measure::Time;
        const GroupPlan first = PlanOf(f.entrants, f.classes.size(), o);
        EXPECT_EQ(first.changedGroup, 0);
        // The registrar posts them under other numbers: a fresh grouping keeps those.
        std::vector<int> relabel(static_cast<std::size_t>(groups));
        std::iota(relabel.begin(), relabel.end(), 1);
        for (int k = groups; k > 1; --k) std::swap(relabel[static_cast<std::size_t>(k - 1)], relabel[static_cast<std::size_t>(rng.below(k))]);
        std::vector<EntrantRecord> renamed = f.entrants;
        for (std::size_t i = 0; i < renamed.size(); ++i) renamed[i].GroupNo = static_cast<std::int16_t>(relabel[static_cast<std::size_t>(first.groupOf[i] - 1)]);
        const GroupPlan again = PlanOf(renamed, f.classes.size(), o);
        for (std::size_t i = 0; i < renamed.size(); ++i) EXPECT_EQ(again.groupOf[i], renamed[i].GroupNo);
        EXPECT_EQ(again.changedGroup, 0);
        EXPECT_EQ(again.hadGroups, static_cast<int>(renamed.size()));
    }
}

// A club's rule over whole groups, the seam of rules to come. The toy rule here: the first
// entrant runs in a given group (which, afresh, only the numbering can give: group 2) and two
// entrants of no shared car run in one group (which only the placement can). It is asked only
// about whole groupings, numbered as they would be posted. A fresh grouping meets it; keeping the
// posted groups meets it unless the posted entrants break it, and then refuses; a rule no
// grouping meets is a refusal.
TEST(PostedGroups, ARuleOverWholeGroupsIsMetByEveryWayOfGrouping) {
    Rng rng(3335);
    int kept = 0;
    for (int round = 0; round < 30; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const int groups = rng.between(2, 4);
        const groupfix::ClubField f = groupfix::PostedField(rng, rng.between(10, 40), rng.between(1, 4), groups);
        const std::vector<EntrantRecord>& e = f.entrants;
        if (groupfix::CarBeyond(e, f.classes.size(), groups)) continue;
        const std::vector<std::size_t> leader = groupfix::CarLeaders(e, f.classes.size());
        std::vector<std::size_t> alone;  // entrants of no shared car
        for (std::size_t i = 1; i < e.size(); ++i) {
            if (std::count(leader.begin(), leader.end(), leader[i]) == 1) alone.push_back(i);
        }
        // One of them late, when there is one, for the placement to meet the rule.
        std::size_t x = alone.front(), y = alone.back();
        for (std::size_t i : alone) {
            if (e[i].GroupNo == 0) y = i;
        }
        if (x == y) continue;
        bool whole = true;
        int first = 2;
        const GroupRule rule = [&, groups](std::span<const std::int16_t> groupOf) -> std::int64_t {
            whole = whole && groupOf.size() == e.size() &&
                    std::all_of(groupOf.begin(), groupOf.end(), [&](std::int16_t g) { return g >= 1 && g <= groups; });
            return (groupOf[0] != first) + (groupOf[x] != groupOf[y]);
        };
        const bool postedBreaks = e[x].GroupNo != 0 && e[y].GroupNo != 0 && e[x].GroupNo != e[y].GroupNo;
        for (int way = 0; way < 3; ++way) {
            SCOPED_TRACE("way " + std::to_string(way));
            first = way == 0 || e[0].GroupNo == 0 ? 2 : e[0].GroupNo;
            GroupingOptions o = way == 0 ? GroupingOptions{} : Keep(groups, way == 2 ? 4 : 0);
            o.groups = groups;
            o.groupRule = rule;
            const GroupingOutcome out = BalanceGroups(e, f.classes.size(), o);
            if (way > 0 && postedBreaks) {
                if (way == 1) {
                    ASSERT_TRUE(std::holds_alternative<GroupingRefusal>(out));
                    EXPECT_EQ(std::get<GroupingRefusal>(out).reason, GroupingRefusal::Reason::RuleUnmet);
                }
                continue;
            }
            ASSERT_TRUE(std::holds_alternative<GroupPlan>(out));
            const GroupPlan& plan = std::get<GroupPlan>(out);
            EXPECT_EQ(plan.groupOf[0], first);
            EXPECT_EQ(plan.groupOf[x], plan.groupOf[y]);
            kept += way > 0;
        }
        EXPECT_TRUE(whole);
    }
    EXPECT_GT(kept, 4);
    GroupingOptions never;
    never.groups = 2;
    never.groupRule = [](std::span<const std::int16_t>) -> std::int64_t { return 1; };
    const GroupingOutcome out = BalanceGroups(Roster({{1, 0, 60}, {2, 1, 60}}), 2, never);
    ASSERT_TRUE(std::holds_alternative<GroupingRefusal>(out));
    EXPECT_EQ(std::get<GroupingRefusal>(out).reason, GroupingRefusal::Reason::RuleUnmet);
    EXPECT_EQ(std::get<GroupingRefusal>(out).shortfall, 1);
    // The grouping that came closest, for the caller to say what it lacks.
    EXPECT_EQ(std::get<GroupingRefusal>(out).closest.size(), 2u);
}

// Classes run together as one part, co-drivers together in one group, novices spread: the plan
// says so, a line each.
TEST(PostedGroups, TheClubsRulesAsThePlanSaysThem) {
    const std::vector<std::string> classes = {"CAM-C", "CAM-T", "CAM-S", "NOVCS", "CS", "NOVDS"};
    // CAM-C 2, CAM-T 1, CAM-S 1; NOVCS 3 and NOVDS 2 novices; CS 4 with a car of three drivers.
    const std::vector<EntrantRecord> e = Roster({{1, 0, 60}, {2, 0, 61}, {3, 1, 62}, {4, 2, 63}, {5, 3, 64}, {6, 3, 65},
                                                 {7, 3, 66}, {8, 5, 67}, {9, 5, 68}, {10, 4, 60, {110, 210, 0}},
                                                 {110, 4, 61}, {210, 4, 62}, {11, 4, 63}});
    GroupingOptions o;
    o.groups = 2;
    o.together = {{0, 1, 2}};
    o.coDrivers = CoDrivers::Together;
    o.spreadNovices = true;
    const GroupPlan plan = PlanOf(e, classes, o);
    for (std::size_t i = 1; i < 4; ++i) EXPECT_EQ(plan.groupOf[i], plan.groupOf[0]);
    for (std::size_t i = 10; i < 12; ++i) EXPECT_EQ(plan.groupOf[i], plan.groupOf[9]);
    EXPECT_EQ(plan.groups[0].novices + plan.groups[1].novices, 5);
    EXPECT_LE(std::abs(plan.groups[0].novices - plan.groups[1].novices), 2);
    const Lines lines = PlanLines(plan, classes, e);
    const auto has = [&](const std::string& line) { return std::find(lines.begin(), lines.end(), line) != lines.end(); };
    const std::string camGroup = std::to_string(plan.groupOf[0]);
    EXPECT_TRUE(has("Classes CAM-C, CAM-T and CAM-S run together in group " + camGroup)) << ::testing::PrintToString(lines);
    EXPECT_TRUE(has("Drivers of one car run in one group")) << ::testing::PrintToString(lines);
    EXPECT_TRUE(has("Novices spread over the groups, " + std::to_string(std::min(plan.groups[0].novices, plan.groups[1].novices)) +
                    " to " + std::to_string(std::max(plan.groups[0].novices, plan.groups[1].novices)) + " in each"))
        << ::testing::PrintToString(lines);
    EXPECT_NE(lines[0].find(" novices"), std::string::npos) << lines[0];
}

}  // namespace
