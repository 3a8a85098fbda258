#pragma once
// The work as text, the same in every front end and on the sheet: a turn's heading, what is
// missing, and a line a turn saying how it is staffed.
#include <string>
#include <vector>

#include "workers/work_assignment.h"

namespace zemlok::workers {

// "Group 2 works while group 1 runs".
std::string TurnHeading(const WorkTurn& turn);

// "Timing: 2 needed while group 1 runs, 1 member of group 2 holds it in all: 1 short";
// "Timing and Grid: 4 needed while group 1 runs, 3 members of group 2 hold one of them in all:
// 1 short"; "no member of group 2 holds it".
std::string ShortageText(const Shortage& shortage, const WorkTurn& turn);

// "Group 2 works while group 1 runs: staffed, 3 instructors for 9 novices, 2 timing, 2 grid,
// 1 start, 5 captains, 21 workers at 5 stations"; for a turn that cannot be staffed "...: NOT
// STAFFED, ..." with each role's filled slots of its need where any is missing, then a line for
// each shortage.
std::vector<std::string> StaffingLines(const WorkAssignment& work);

// Each turn's shortages (ShortageText), the turns in order: what a grouping lacks.
std::vector<std::string> ShortageLines(const WorkAssignment& work);

// The roles the whole roster holds too few of for the turns' needs, whatever the grouping:
// "Timing: 6 needed over the 3 turns, 5 members of the roster hold it". rolesOf: each entrant's
// roles (MatchMembers), of those in a group.
std::vector<std::string> RosterShortageLines(const WorkAssignment& work, const std::vector<EntrantRecord>& entrants,
                                             const std::vector<RoleSet>& rolesOf);

// Why no work was assigned, as one line.
std::string RefusalText(const WorkRefusal& refusal);

}  // namespace zemlok::workers
