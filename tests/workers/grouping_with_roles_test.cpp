// Balanced groups with the staffing rule: whenever the test's own search (every labelling of the
// parts of a small field with group numbers) finds groups whose every working turn can be
// staffed, the grouping finds such groups too, keeping every other rule; when it finds none, the
// grouping refuses. On fields shaped like real ones, with roles held as a club's members hold
// them, the groups still come within 3% of even where the roles allow.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "balanced_groups/balanced_groups.h"
#include "balanced_groups/grouping_fixtures.h"
#include "workers/staffing_rule.h"
#include "workers/work_assignment.h"

namespace {

using namespace zemlok::workers;
using zemlok::EntrantRecord;
using zemlok::balanced::BalanceGroups;
using zemlok::balanced::GroupingOptions;
using zemlok::balanced::GroupingOutcome;
using zemlok::balanced::GroupingRefusal;
using zemlok::balanced::GroupPlan;
using zemlok::balanced::Measure;
using groupfix::Rng;

// The novice classes last: fields of whole classes draw from the first four only.
const std::vector<std::string> kClasses = {"CS", "STX", "GS", "SS", "NOVCS", "NOVSTX"};

// Small needs, so that a few entrants can staff a turn: a timer, now and then a grid, a starter
// or a captain at the one station, an instructor only for novices (one for every four).
NeedsOptions SmallNeeds(Rng& rng) {
    NeedsOptions o;
    o.stations = 1;
    o.given[RoleIndex(Role::Instructor)] = 0;
    o.given[RoleIndex(Role::Timing)] = 1;
    o.given[RoleIndex(Role::Grid)] = rng.below(3) == 0 ? 1 : 0;
    o.given[RoleIndex(Role::Start)] = rng.below(4) == 0 ? 1 : 0;
    o.given[RoleIndex(Role::Captain)] = rng.below(3) == 0 ? 1 : 0;
    return o;
}

// A role, timing the likeliest (every turn needs it), then instructor, grid and captain, start.
Role SomeRole(Rng& rng) {
    const int draw = rng.below(20);
    return draw < 8    ? Role::Timing
           : draw < 12 ? Role::Instructor
           : draw < 15 ? Role::Grid
           : draw < 18 ? Role::Captain
                       : Role::Start;
}

// Held by percent of the members, a quarter of those holding two.
RoleSet SomeRoles(Rng& rng, int percent) {
    if (rng.below(100) >= percent) return {};
    RoleSet roles{SomeRole(rng)};
    if (rng.below(4) == 0) roles.add(SomeRole(rng));
    return roles;
}

// The parts the grouping places, as the test sees them: a class whole, each entrant of no class
// alone, every entrant alone when classes may split.
std::vector<std::vector<std::size_t>> PartsOf(const std::vector<EntrantRecord>& e, bool split) {
    std::map<int, std::vector<std::size_t>> byClass;
    std::vector<std::vector<std::size_t>> parts;
    for (std::size_t i = 0; i < e.size(); ++i) {
        if (split) parts.push_back({i});
        else byClass[e[i].ClassIdx].push_back(i);
    }
    for (auto& [cls, members] : byClass) parts.push_back(std::move(members));
    return parts;
}

// Whether some labelling of the parts with groups 1 .. n (co-drivers apart) staffs every turn.
bool SomeGroupingStaffs(const std::vector<EntrantRecord>& e, const std::vector<std::vector<std::size_t>>& parts,
                        int n, const StaffingRule& rule, const std::vector<std::size_t>& leaders) {
    std::vector<int> label(parts.size(), 1);
    std::vector<std::int16_t> groupOf(e.size(), 0);
    for (;;) {
        for (std::size_t p = 0; p < parts.size(); ++p) {
            for (std::size_t i : parts[p]) groupOf[i] = static_cast<std::int16_t>(label[p]);
        }
        bool apart = true;
        for (std::size_t a = 0; a < e.size() && apart; ++a) {
            for (std::size_t b = a + 1; b < e.size() && apart; ++b) apart = leaders[a] != leaders[b] || groupOf[a] != groupOf[b];
        }
        if (apart && rule(groupOf) == 0) return true;
        std::size_t k = 0;
        while (k < label.size() && label[k] == n) label[k++] = 1;
        if (k == label.size()) return false;
        ++label[k];
    }
}

TEST(GroupingWithRoles, EveryTurnStaffedWheneverSomeGroupingStaffsIt) {
    Rng rng(3433);
    int staffed = 0, refused = 0;
    for (int round = 0; round < 1000; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const int size = rng.between(5, 9);
        const int n = rng.below(3) == 0 ? 3 : 2;
        const bool split = rng.below(2) == 0;
        std::vector<groupfix::Driver> drivers;
        for (int i = 0; i < size; ++i)
            drivers.push_back({static_cast<std::int16_t>(i + 1), static_cast<std::int16_t>(rng.below(split ? 6 : 4)),
                               50.0f + static_cast<float>(rng.below(20)), {}});
        // Now and then one car with two drivers, in two classes: a class stays whole.
        if (rng.below(4) == 0 && size >= 5) {
            drivers[1].shared[0] = drivers[3].car;
            drivers[3].shared[0] = drivers[1].car;
            if (drivers[3].cls == drivers[1].cls) drivers[3].cls = static_cast<std::int16_t>((drivers[1].cls + 1) % 4);
        }
        const std::vector<EntrantRecord> e = groupfix::Roster(drivers);
        std::vector<RoleSet> roles;
        const int percent = rng.between(70, 100);
        for (int i = 0; i < size; ++i) roles.push_back(SomeRoles(rng, percent));
        const NeedsOptions needs = SmallNeeds(rng);
        const StaffingRule rule(e, roles, kClasses, needs);
        // Too few parts for the groups leave the brute force nothing to compare.
        const std::vector<std::vector<std::size_t>> parts = PartsOf(e, split);
        if (static_cast<int>(parts.size()) < n) continue;

        GroupingOptions o;
        o.groups = n;
        o.measure = Measure::Time;
        o.splitClasses = split;
        o.groupRule = rule;
        const GroupingOutcome out = BalanceGroups(e, kClasses, o);
        const bool some = SomeGroupingStaffs(e, parts, n, rule, groupfix::CarLeaders(e, kClasses.size()));
        if (!some) {
            ASSERT_TRUE(std::holds_alternative<GroupingRefusal>(out)) << "a grouping no labelling finds";
            EXPECT_EQ(std::get<GroupingRefusal>(out).reason, GroupingRefusal::Reason::RuleUnmet);
            EXPECT_GT(std::get<GroupingRefusal>(out).shortfall, 0);
            ++refused;
            continue;
        }
        ASSERT_TRUE(std::holds_alternative<GroupPlan>(out)) << "refused, yet some grouping staffs every turn";
        const GroupPlan& plan = std::get<GroupPlan>(out);
        groupfix::ExpectHardRules(e, kClasses.size(), n, split, plan, "with roles");
        EXPECT_EQ(rule(plan.groupOf), 0);
        const WorkAssignment work =
            std::get<WorkAssignment>(AssignWork(zemlok::balanced::WithGroups(e, plan), roles, kClasses, needs));
        EXPECT_TRUE(work.staffed());
        ++staffed;
    }
    // The shapes give fields of both kinds: the rounds test something.
    EXPECT_GT(staffed, 200);
    EXPECT_GT(refused, 200);
}

// A field as in the groups' own properties (40 to 60 classes of 1 to 12 entrants, a few shared
// cars), and the roles of its members: three in ten hold one, a few two, as a club's do.
std::vector<groupfix::Driver> RealShapedField(Rng& rng, int& classes) {
    classes = rng.between(40, 60);
    std::vector<groupfix::Driver> drivers;
    for (int c = 0; c < classes; ++c) {
        const int entrants = rng.between(1, 12);
        for (int k = 0; k < entrants; ++k)
            drivers.push_back({static_cast<std::int16_t>(drivers.size() + 1), static_cast<std::int16_t>(c),
                               45.0f + static_cast<float>(rng.below(50000)) / 1000.0f, {}});
    }
    for (int k = rng.below(8); k > 0; --k) {
        groupfix::Driver& first = drivers[static_cast<std::size_t>(rng.below(static_cast<int>(drivers.size())))];
        if (first.shared[0] != 0) continue;
        const auto other = static_cast<std::int16_t>(first.car + 1000);
        first.shared[0] = other;
        drivers.push_back({other, first.cls, first.lap + 1.5f, {first.car, 0, 0}});
    }
    return drivers;
}

// Where the classes allow it (none more than a quarter of an even group) and the grouping finds
// every turn staffed, the heaviest group is within 3% of the even share.
TEST(GroupingWithRoles, RealShapedFieldsStayWithinThreePercentOfEven) {
    Rng rng(3434);
    int fields = 0;
    for (int round = 0; round < 60; ++round) {
        int classes = 0;
        const std::vector<EntrantRecord> e = groupfix::Roster(RealShapedField(rng, classes));
        std::vector<std::string> items;
        for (int c = 0; c < classes; ++c) items.push_back((c % 7 == 0 ? "NOV" : "C") + std::to_string(c));
        std::vector<RoleSet> roles;
        for (std::size_t i = 0; i < e.size(); ++i) roles.push_back(SomeRoles(rng, 30));
        std::vector<std::int64_t> classLoad(static_cast<std::size_t>(classes), 0);
        std::int64_t total = 0;
        for (const EntrantRecord& r : e) {
            const std::int64_t w = std::llround(r.LapEst * 1000.0);
            classLoad[static_cast<std::size_t>(r.ClassIdx)] += w;
            total += w;
        }
        const std::int64_t largestClass = *std::max_element(classLoad.begin(), classLoad.end());
        for (int n = 2; n <= 5; ++n) {
            if (largestClass * 4 * n > total) break;
            SCOPED_TRACE("round " + std::to_string(round) + ", " + std::to_string(n) + " groups");
            GroupingOptions o;
            o.groups = n;
            o.measure = Measure::Time;
            o.groupRule = StaffingRule(e, roles, items, {});
            const GroupingOutcome out = BalanceGroups(e, items, o);
            if (!std::holds_alternative<GroupPlan>(out)) continue;  // the roles do not allow it
            const GroupPlan& plan = std::get<GroupPlan>(out);
            groupfix::ExpectHardRules(e, items.size(), n, false, plan, "real-shaped with roles");
            EXPECT_LE(plan.largestShare, 1.03);
            ++fields;
        }
    }
    EXPECT_GT(fields, 60);
}

}  // namespace
