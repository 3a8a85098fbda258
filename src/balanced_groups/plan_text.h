#pragma once
// The plan of balanced groups as text, the same in every front end: one line a group, the
// largest group's share of the ideal, then the notes; and why a grouping was refused.
#include <string>
#include <vector>

#include "balanced_groups/balanced_groups.h"

namespace zemlok::balanced {

// "Group 1   42 cars   45:30.000   CS, DSP, Street Touring", one line a group; then "Largest
// group 101% of the ideal"; then the notes: the measure, the entrants counted as the median, each
// class split for co-drivers, groups left empty. classItems: the class file's items (UTF-8).
std::vector<std::string> PlanLines(const GroupPlan& plan, const std::vector<std::string>& classItems);

// How a refusal is worded: as a clause, after the command line's "FILE: " ("the number of groups
// must be ..."), or as a sentence of its own, for a window's list or box ("The number of ...").
enum class Wording { Clause, Sentence };

// Why no groups were made, a line each (for an impossible grouping, each car and its drivers).
std::vector<std::string> RefusalLines(const GroupingRefusal& refusal, const std::vector<EntrantRecord>& entrants,
                                      Wording wording = Wording::Clause);

}  // namespace zemlok::balanced
