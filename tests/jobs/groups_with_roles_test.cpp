// The groups job with a roles file, on both stores: the balanced groups that let every working
// turn staff its roles, the plan showing each turn's staffing; what the closest grouping lacks
// when none does, and nothing stored; a roles file missing, and one group, refused.
#include <algorithm>

#include "jobs/groups_job.h"
#include "jobs/workers_job.h"
#include "job_fixture.h"

namespace {

using namespace jobfix;
using namespace zemlok::jobs;
using zemlok::workers::Role;
using zemlok::workers::RoleIndex;

using GroupsWithRoles = EventFolder;

// Stock (0): Ann, Bob; CS (1): Cy, Di; Street Touring (2): Ed, Fay, Gus, Hal. By the number of
// cars the even groups are Street Touring against Stock and CS, where the two timers, Ann and
// Di, would work in one turn and no one time the other.
const std::vector<EntrantRecord> kField = {
    Entrant("Ann", "Lee", 1, 0), Entrant("Bob", "Ray", 2, 0), Entrant("Cy", "Moss", 3, 1), Entrant("Di", "Ng", 4, 1),
    Entrant("Ed", "Ox", 5, 2),   Entrant("Fay", "Ox", 6, 2),  Entrant("Gus", "Po", 7, 2),  Entrant("Hal", "Qi", 8, 2),
};
const char* const kRoles = "Name,Timing\nAnn Lee,yes\nDi Ng,yes\n";

std::vector<EntrantRecord> WithGroupsOf(std::vector<EntrantRecord> e, const std::vector<std::int16_t>& groups) {
    for (std::size_t i = 0; i < e.size(); ++i) e[i].GroupNo = groups[i];
    return e;
}

GroupsRequest WithRoles(int groups, bool write, const std::string& roles = "roles.csv") {
    GroupsRequest r;
    r.groups = [groups] { return std::optional<int>(groups); };
    r.measure = zemlok::balanced::Measure::Count;
    r.write = write;
    r.roles = roles;
    for (Role role : zemlok::workers::AllRoles) r.needs.given[RoleIndex(role)] = 0;
    r.needs.given[RoleIndex(Role::Timing)] = 1;
    r.needs.stations = 1;
    return r;
}

TEST_F(GroupsWithRoles, TheGroupsLetEveryTurnStaffItsRoles) {
    for (Kind kind : BothKinds) {
        SCOPED_TRACE(NameOf(kind));
        Write("R.DAT", Bytes(kField));
        Write("roles.csv", kRoles);
        Store store(files, kind, "R.DAT");
        GroupsRequest plain = WithRoles(2, false);
        plain.roles.reset();
        EXPECT_EQ(Out(jobs::Run(plain, *store)).front(), "Group 1   4 cars   00:00.000   Stock, CS");

        const Outcome out = jobs::Run(WithRoles(2, true), *store);
        EXPECT_EQ(out.status, Status::Done);
        EXPECT_EQ(Out(out), (Lines{
                                "Group 1   6 cars   00:00.000   Stock, Street Touring",
                                "Group 2   2 cars   00:00.000   CS",
                                "Largest group 150% of the ideal",
                                "Balanced by the number of cars",
                                "Group 2 works while group 1 runs: staffed, 0 instructors for 0 novices, 1 timing, 0 "
                                "grid, 0 start, 0 captains, 1 worker at 1 station",
                                "Group 1 works while group 2 runs: staffed, 0 instructors for 0 novices, 1 timing, 0 "
                                "grid, 0 start, 0 captains, 5 workers at 1 station",
                                "roles.csv: Read as UTF-8, comma-separated: 3 lines; roles from \"Timing\"",
                                "Groups written to R.DAT",
                            }));
        EXPECT_EQ(store.held(), WithGroupsOf(kField, {1, 1, 2, 2, 1, 1, 1, 1}));
    }
}

TEST_F(GroupsWithRoles, NoGroupingStaffsEveryTurn) {
    for (Kind kind : BothKinds) {
        SCOPED_TRACE(NameOf(kind));
        Write("R.DAT", Bytes(kField));
        Write("roles.csv", "Name,Timing\nAnn Lee,yes\nBob Ray,yes\n");  // both timers in Stock
        Store store(files, kind, "R.DAT");
        const Outcome out = jobs::Run(WithRoles(2, true), *store);
        EXPECT_EQ(out.status, Status::Refused);
        EXPECT_FALSE(out.written);
        const Lines err = Err(out);
        EXPECT_EQ(err, (Lines{"R.DAT: no grouping found lets every working turn staff its roles; the closest leaves "
                              "1 slot empty",
                              "R.DAT: Timing: 1 needed while group 1 runs, no member of group 2 holds it: 1 short",
                              "no groups were written; R.DAT is unchanged."}));
        EXPECT_EQ(Window(out).front(), "No groups were written; the data file is unchanged.");
        EXPECT_EQ(Window(out)[1], "No grouping found lets every working turn staff its roles; the closest leaves 1 "
                                  "slot empty:");
        EXPECT_EQ(store.held(), kField);
        EXPECT_EQ(Read("R.DAT"), Bytes(kField));
    }
    // The whole roster lacks timers for the turns: said as well.
    Write("roles.csv", "Name,Timing\nAnn Lee,yes\n");
    Store store(files, Kind::DataFile, "R.DAT");
    const Lines err = Err(jobs::Run(WithRoles(2, false), *store));
    EXPECT_EQ(err.at(2), "R.DAT: Timing: 2 needed over the 2 turns, 1 member of the roster holds it") << ::testing::PrintToString(err);
}

TEST_F(GroupsWithRoles, ARolesFileMissingAndOneGroupAreRefused) {
    Write("R.DAT", Bytes(kField));
    for (Kind kind : BothKinds) {
        SCOPED_TRACE(NameOf(kind));
        Store store(files, kind, "R.DAT");
        const Outcome missing = jobs::Run(WithRoles(2, true, "club.csv"), *store);
        EXPECT_EQ(missing.status, Status::Refused);
        EXPECT_EQ(Err(missing), (Lines{"club.csv: File not found", "nothing was written.",
                                       "no groups were written; R.DAT is unchanged."}));
        Write("roles.csv", kRoles);
        const Outcome one = jobs::Run(WithRoles(1, false), *store);
        EXPECT_EQ(one.status, Status::AnswerRefused);
        EXPECT_EQ(Err(one), (Lines{"R.DAT: with one group no one can work while it runs", "nothing was written."}));
        EXPECT_EQ(Read("R.DAT"), Bytes(kField));
    }
}

// A front end that asks (the sheets window) may make the groups without the roles when none
// staffs every turn, or when one group leaves no one to work: the question shows what is
// missing, the plan then marks the turns that lack members, and the groups are stored.
TEST_F(GroupsWithRoles, GroupsWithoutTheRolesWhenTheRegistrarSaysSo) {
    struct Case {
        const char* name;
        int groups;
        const char* roles;
        const char* shownFirst;  // the first line the question shows
        std::vector<std::int16_t> stored;
    };
    const Case cases[] = {
        {"no grouping staffs every turn", 2, "Name,Timing\nAnn Lee,yes\nBob Ray,yes\n",
         "No grouping found lets every working turn staff its roles; the closest leaves 1 slot empty:",
         {1, 1, 1, 1, 2, 2, 2, 2}},  // the even groups of the roster without roles
        {"one group", 1, kRoles, "With one group no one works.", {1, 1, 1, 1, 1, 1, 1, 1}},
    };
    for (const Case& c : cases) {
        for (Kind kind : BothKinds) {
            SCOPED_TRACE(std::string(c.name) + ", " + NameOf(kind));
            Write("R.DAT", Bytes(kField));
            Write("roles.csv", c.roles);
            Store store(files, kind, "R.DAT");
            GroupsRequest r = WithRoles(c.groups, true);
            Lines shown;
            r.ask = [&](const Question& q) {
                if (q.kind == Question::Kind::GroupWithoutRoles) shown = zemlok::jobs::ForWindow(q.shown);
                return true;
            };
            const Outcome out = jobs::Run(r, *store);
            ASSERT_FALSE(shown.empty());
            EXPECT_EQ(shown.front(), c.shownFirst);
            EXPECT_EQ(out.status, Status::Done);
            EXPECT_TRUE(out.written);
            const Lines lines = Out(out);
            if (c.groups > 1) {
                EXPECT_NE(std::find(lines.begin(), lines.end(),
                                    "These groups were made without the roles: the turns marked NOT STAFFED lack "
                                    "members for their roles."),
                          lines.end())
                    << ::testing::PrintToString(lines);
                EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& l) {
                    return l.find(": NOT STAFFED, ") != std::string::npos;
                })) << ::testing::PrintToString(lines);
            }
            std::vector<std::int16_t> groups;
            for (const EntrantRecord& e : store.held()) groups.push_back(e.GroupNo);
            EXPECT_EQ(groups, c.stored) << ::testing::PrintToString(lines);
        }
    }
}

}  // namespace
