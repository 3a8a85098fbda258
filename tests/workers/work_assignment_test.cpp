/*
 * Rosters with run groups and roles go through AssignWork, which gives either a WorkAssignment
 * with one turn per running group or a WorkRefusal. The tests build the entrants and a parallel
 * list of role sets, then look at the turns, at the view per entrant from WorkOfEntrants, and at
 * the wording of shortages and refusals. Entrants are identified by their roster index throughout,
 * so the order in which a test adds them decides the expected numbers.
 */
#include "workers/work_assignment.h"

#include <gtest/gtest.h>

#include "work_fixtures.h"
#include "workers/work_text.h"

namespace {

using namespace zemlok::workers;
using zemlok::EntrantRecord;

// ClassIdx counts into this list from 0, so the default class is CS and class 1 is NOVCS, whose
// entrants count as novices.
const std::vector<std::string> kClasses = {"CS", "NOVCS", "STX"};

// The position goes into both names and the car number to keep entrants distinct; group 0 leaves
// an entrant outside the run groups.
EntrantRecord Entrant(int at, std::int16_t group, std::int16_t cls = 0) {
    EntrantRecord r = zemlok::ClearedRecord();
    zemlok::StoreText(r.NameFirst, "F" + std::to_string(at));
    zemlok::StoreText(r.NameLast, "L" + std::to_string(at));
    r.IDCar = static_cast<std::int16_t>(at);
    r.GroupNo = group;
    r.ClassIdx = cls;
    return r;
}

// A group that can staff a turn of the default needs: 3 instructors, 2 timing, 2 grid, 1 start,
// 5 captains (13 members with roles), and `workers` more without.
void AddStaffedGroup(std::vector<EntrantRecord>& e, std::vector<RoleSet>& roles, std::int16_t group, int workers,
                     std::int16_t cls = 0) {
    // The order of this table fixes the offsets within a group: instructors 0 to 2, timing 3 and
    // 4, grid 5 and 6, start 7, captains 8 to 12, and workers from 13 on. Tests that name entrants
    // by index rely on it.
    const std::pair<Role, int> staff[] = {
        {Role::Instructor, 3}, {Role::Timing, 2}, {Role::Grid, 2}, {Role::Start, 1}, {Role::Captain, 5}};
    for (const auto& [role, count] : staff) {
        for (int k = 0; k < count; ++k) {
            // Entrants and roles must grow together, because the role set at an index belongs to
            // the entrant at the same index.
            e.push_back(Entrant(static_cast<int>(e.size()) + 1, group, cls));
            roles.push_back(RoleSet{role});
        }
    }
    for (int k = 0; k < workers; ++k) {
        e.push_back(Entrant(static_cast<int>(e.size()) + 1, group, cls));
        roles.push_back({});
    }
}

TEST(AssignWork, TwoGroupsWorkForEachOther) {
    std::vector<EntrantRecord> e;
    std::vector<RoleSet> roles;
    AddStaffedGroup(e, roles, 1, 7);
    AddStaffedGroup(e, roles, 2, 4);
    // This entrant is in no group, so it gets no work although it holds Timing; it comes last, at
    // index 37 after groups of 20 and 17.
    e.push_back(Entrant(99, 0));
    roles.push_back({Role::Timing});
    const WorkOutcome out = AssignWork(e, roles, kClasses, {});
    ASSERT_TRUE(std::holds_alternative<WorkAssignment>(out));
    const WorkAssignment& work = std::get<WorkAssignment>(out);
    ASSERT_EQ(work.turns.size(), 2u);
    EXPECT_EQ(work.turns[0].turn.running, 1);
    EXPECT_EQ(work.turns[0].turn.working, 2);
    EXPECT_EQ(work.turns[1].turn.running, 2);
    EXPECT_EQ(work.turns[1].turn.working, 1);
    EXPECT_TRUE(work.staffed());
    EXPECT_EQ(work.ungrouped, std::vector<std::size_t>{e.size() - 1});
    workfix::ExpectEveryEntrantOnce(e, roles, work);
    // Group 1's 7 workers dealt over 5 stations in roster order: 2, 2, 1, 1, 1.
    const TurnWork& g1 = work.turns[1];
    ASSERT_EQ(g1.stations.size(), 5u);
    // The workers are indices 13 to 19: 13 to 17 take one station each, then 18 and 19 start again
    // at the first two.
    EXPECT_EQ(g1.stations[0], (std::vector<std::size_t>{13, 18}));
    EXPECT_EQ(g1.stations[1], (std::vector<std::size_t>{14, 19}));
    EXPECT_EQ(g1.stations[4], (std::vector<std::size_t>{17}));
    // The captains take stations 1 to 5.
    const std::vector<EntrantWork> of = WorkOfEntrants(work, e.size());
    // The station of an EntrantWork counts from 1, with 0 for none, while the stations vector of a
    // turn is indexed from 0.
    for (int k = 0; k < 5; ++k) EXPECT_EQ(of[static_cast<std::size_t>(8 + k)].station, k + 1);
    EXPECT_EQ(of[0].station, 0) << "an instructor has no station";
}

TEST(AssignWork, FourGroupsRotateAndNovicesRaiseTheInstructorsOfTheNextGroup) {
    std::vector<EntrantRecord> e;
    std::vector<RoleSet> roles;
    AddStaffedGroup(e, roles, 1, 2);
    AddStaffedGroup(e, roles, 2, 2);
    AddStaffedGroup(e, roles, 3, 0, 1);  // all 13 in NOVCS: group 4 needs 4 instructors
    AddStaffedGroup(e, roles, 4, 2);
    const WorkAssignment work = std::get<WorkAssignment>(AssignWork(e, roles, kClasses, {}));
    ASSERT_EQ(work.turns.size(), 4u);
    // Each group is followed by the next one as workers, and group 1 closes the circle by working
    // while group 4 runs.
    const int working[] = {2, 3, 4, 1};
    for (std::size_t k = 0; k < 4; ++k) {
        EXPECT_EQ(work.turns[k].turn.running, static_cast<int>(k) + 1);
        EXPECT_EQ(work.turns[k].turn.working, working[k]);
    }
    // Novices are counted in the running group 3, but the instructors must come from the working
    // group 4. One for every four of 13 novices, rounded up, is 4, and AddStaffedGroup gave group
    // 4 only 3.
    const TurnWork& whileThree = work.turns[2];
    EXPECT_EQ(whileThree.novices, 13);
    EXPECT_EQ(whileThree.needs[RoleIndex(Role::Instructor)], 4);
    EXPECT_FALSE(whileThree.staffed());
    EXPECT_EQ(whileThree.missing(Role::Instructor), 1);
    ASSERT_EQ(whileThree.shortages.size(), 1u);
    EXPECT_EQ(ShortageText(whileThree.shortages[0], whileThree.turn),
              "Instructor: 4 needed while group 3 runs, 3 members of group 4 hold it in all: 1 short");
    EXPECT_TRUE(work.turns[0].staffed());
    // A single short turn is enough to make the whole assignment count as not staffed.
    EXPECT_FALSE(work.staffed());
    workfix::ExpectEveryEntrantOnce(e, roles, work);
}

TEST(AssignWork, MissingRolesAreGapsAndTheRestStillWork) {
    std::vector<EntrantRecord> e;
    std::vector<RoleSet> roles;
    AddStaffedGroup(e, roles, 1, 0);
    // Group 2: one member holds Timing, one holds Timing and Grid, three hold nothing.
    for (const RoleSet& r : {RoleSet{Role::Timing}, RoleSet{Role::Timing, Role::Grid}, RoleSet{}, RoleSet{}, RoleSet{}}) {
        e.push_back(Entrant(static_cast<int>(e.size()) + 1, 2));
        roles.push_back(r);
    }
    const WorkAssignment work = std::get<WorkAssignment>(AssignWork(e, roles, kClasses, {}));
    const TurnWork& t = work.turns[0];
    // The member with both roles goes to Timing, which leaves Grid empty. Moving that member would
    // only shift the gap: two holders face four slots, so two stay open and the shortage names
    // both roles together.
    EXPECT_EQ(t.filled[RoleIndex(Role::Timing)].size(), 2u);
    EXPECT_EQ(t.filled[RoleIndex(Role::Grid)].size(), 0u);
    std::vector<std::string> lines;
    for (const Shortage& s : t.shortages) lines.push_back(ShortageText(s, t.turn));
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "Instructor: 3 needed while group 1 runs, no member of group 2 holds it: 3 short",
                         "Timing and Grid: 4 needed while group 1 runs, 2 members of group 2 hold one of them in "
                         "all: 2 short",
                         "Start: 1 needed while group 1 runs, no member of group 2 holds it: 1 short",
                         "Captain: 5 needed while group 1 runs, no member of group 2 holds it: 5 short",
                     }));
    const std::vector<std::string> staffing = StaffingLines(work);
    // A filled role shows just its count, as in "2 timing", and a short one shows how many of how
    // many. The three members without roles are still dealt to stations in a turn that is not
    // staffed.
    EXPECT_EQ(staffing.front(),
              "Group 2 works while group 1 runs: NOT STAFFED, 0 of 3 instructors for 0 novices, 2 timing, 0 of 2 "
              "grid, 0 of 1 start, 0 of 5 captains, 3 workers at 5 stations");
    workfix::ExpectEveryEntrantOnce(e, roles, work);
}

TEST(AssignWork, RefusedWithoutTwoGroups) {
    std::vector<EntrantRecord> e = {Entrant(1, 0), Entrant(2, 0)};
    const WorkOutcome none = AssignWork(e, {}, kClasses, {});
    ASSERT_TRUE(std::holds_alternative<WorkRefusal>(none));
    EXPECT_EQ(RefusalText(std::get<WorkRefusal>(none)),
              "no entrant is in a run group: store the groups first (zemlok-roster groups --write)");
    // With both entrants in one group the refusal changes its reason and names that group, here 3.
    e[0].GroupNo = 3;
    e[1].GroupNo = 3;
    const WorkOutcome one = AssignWork(e, {}, kClasses, {});
    ASSERT_TRUE(std::holds_alternative<WorkRefusal>(one));
    EXPECT_EQ(RefusalText(std::get<WorkRefusal>(one)),
              "every grouped entrant is in group 3: with one group no one can work while it runs");
}

TEST(AssignWork, StationsAsGivenAndCaptainsBeyondThemHaveNone) {
    std::vector<EntrantRecord> e;
    std::vector<RoleSet> roles;
    // Everyone is a captain: indices 0 to 2 in group 1 and 3 to 5 in group 2.
    for (int k = 0; k < 6; ++k) {
        e.push_back(Entrant(k + 1, static_cast<std::int16_t>(k < 3 ? 1 : 2)));
        roles.push_back(RoleSet{Role::Captain});
    }
    NeedsOptions o;
    o.stations = 2;
    // The given 3 takes the place of the captain need that would follow from the 2 stations, so
    // there is one captain more than there are stations.
    o.given[RoleIndex(Role::Captain)] = 3;
    // The other needs are set to 0, since nobody here holds those roles and each turn would
    // otherwise be short.
    for (Role r : {Role::Instructor, Role::Timing, Role::Grid, Role::Start}) o.given[RoleIndex(r)] = 0;
    const WorkAssignment work = std::get<WorkAssignment>(AssignWork(e, roles, kClasses, o));
    EXPECT_TRUE(work.staffed());
    const std::vector<EntrantWork> of = WorkOfEntrants(work, e.size());
    EXPECT_EQ(of[3].station, 1);
    EXPECT_EQ(of[4].station, 2);
    // The third captain of group 2 finds both stations taken and keeps the role without a station.
    EXPECT_EQ(of[5].station, 0);
    EXPECT_EQ(of[5].role, Role::Captain);
    workfix::ExpectEveryEntrantOnce(e, roles, work);
}

}  // namespace
