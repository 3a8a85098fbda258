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

// Why no work was assigned, as one line.
std::string RefusalText(const WorkRefusal& refusal);

}  // namespace zemlok::workers
