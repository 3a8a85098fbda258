/*
 * Assigns work to six entrants and compares the resulting CSV with an exact text, which fixes row
 * order, quoting and line ends.
 */
#include "exchange/workers_export.h"

#include <gtest/gtest.h>

#include "entrants/record_fixtures.h"

namespace {

using zemlok::EntrantRecord;
using namespace zemlok::workers;

// First, last, car, class, group.
using recordfix::Entrant;

TEST(WorkersCsv, OneRowAnEntrantByTurnRoleAndStation) {
    const std::vector<std::string> classes = {"CS", "NOVCS"};
    // Ed's class index 5 lies past the two classes and gives an empty cell. Flo, in group 0, gets
    // no turn and comes last although she holds Timing.
    const std::vector<EntrantRecord> e = {
        Entrant("Ann", "Lee", 1, 0, 1),     Entrant("Bob", "=Marsh", 2, 1, 1), Entrant("Cy", "Doe, Jr", 3, 0, 2),
        Entrant("Di", "Park", 4, 0, 2),     Entrant("Ed", "Ode", 5, 5, 2),     Entrant("Flo", "Ray", 6, 0, 0),
    };
    std::vector<RoleSet> roles(e.size());
    roles[0] = {Role::Timing};
    roles[3] = {Role::Captain};
    roles[5] = {Role::Timing};
    NeedsOptions o;
    o.stations = 2;
    for (Role r : AllRoles) o.given[RoleIndex(r)] = 0;
    o.given[RoleIndex(Role::Timing)] = 1;
    o.given[RoleIndex(Role::Captain)] = 1;
    const WorkAssignment work = std::get<WorkAssignment>(AssignWork(e, roles, classes, o));
    // Group 2 works during turn 1 and group 1 during turn 2. A name starting with = gets an
    // apostrophe in front.
    EXPECT_EQ(zemlok::exchange::WorkersCsv(e, classes, work),
              "Works during,Role,Station,First Name,Last Name,Number,Class\r\n"
              "1,Captain,1,Di,Park,4,CS\r\n"
              "1,Worker,1,Cy,\"Doe, Jr\",3,CS\r\n"
              "1,Worker,2,Ed,Ode,5,\r\n"
              "2,Timing,,Ann,Lee,1,CS\r\n"
              "2,Worker,1,Bob,\"'=Marsh\",2,NOVCS\r\n"
              ",Not grouped,,Flo,Ray,6,CS\r\n");
}

}  // namespace
