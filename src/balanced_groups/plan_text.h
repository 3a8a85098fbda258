#pragma once
// The plan of balanced groups as text, the same in every front end: one line a group, the
// largest group's share of the ideal, then the notes; and why a grouping was refused.
#include <string>
#include <vector>

#include "balanced_groups/balanced_groups.h"

namespace zemlok::balanced {

// "Group 1   42 cars   45:30.000   CS, DSP, Street Touring", one line a group (with "5 novices"
// after the time when any group has novices); then "Largest group 101% of the ideal"; then the
// notes: the measure, the entrants counted as the median, the novices spread, the classes run
// together, the drivers of one car together, each class split, groups left empty, and the
// entrants who changed group in a roster that had groups. classItems: the class file's items
// (UTF-8).
std::vector<std::string> PlanLines(const GroupPlan& plan, const std::vector<std::string>& classItems);

// The same after what keeping the posted groups changed, a line an entrant, forced moves first:
// "Moved (forced): Bob Lee (car 112) from group 2 to group 3, apart from Ann Lee (car 12)",
// "Moved: Ann Ash (car 12) from group 2 to group 3", "Placed: Late Comer (car 777) in group 2";
// then "Kept 126 entrants in their groups" and what became of the moves allowed. entrants: those
// the plan was made for.
std::vector<std::string> PlanLines(const GroupPlan& plan, const std::vector<std::string>& classItems,
                                   const std::vector<EntrantRecord>& entrants);

// How a refusal is worded: as a clause, after the command line's "FILE: " ("the number of groups
// must be ..."), or as a sentence of its own, for a window's list or box ("The number of ...").
enum class Wording { Clause, Sentence };

// Why no groups were made, a line each (for an impossible grouping, each car and its drivers).
std::vector<std::string> RefusalLines(const GroupingRefusal& refusal, const std::vector<EntrantRecord>& entrants,
                                      Wording wording = Wording::Clause);

}  // namespace zemlok::balanced
