#pragma once
// The search for balanced groups, on parts alone: each part goes whole into one group, some pairs
// of parts may not share a group, and the heaviest group is to be as light as it can be. Knows
// nothing of entrants; the plan (balanced_groups.h) makes the parts.
//
// Beside the loads a problem (parts_problem.h) may carry what posted groups and a club's rules
// add: loads already in the groups, the groups each part may join, a count (novices) whose spread
// between the groups is bounded, and a rule over whole assignments that says how far one is from
// meeting it. Every phase of the search keeps all of them; see SearchGroups.
#include <cstdint>
#include <optional>
#include <vector>

#include "balanced_groups/parts_problem.h"

namespace zemlok::balanced {

// No placement can make the heaviest group lighter than this: the heaviest part, or the whole
// load shared out evenly (rounded up), or (with loads already in the groups) the heaviest of
// those, or a part in the lightest group it may join.
std::int64_t LoadLowerBound(const PartsProblem& problem);

// How far the assignment is from what the problem asks beside the loads: the count's spread
// above the widest allowed, plus what the rule says. 0 when everything is met.
std::int64_t Unmet(const PartsProblem& problem, const Assignment& assignment);

// The least spread between the groups' counts that the parts allow, keeping apart the parts with
// a count (those apart from parts without one left aside: the search may then come only near
// it). Exact for up to 16 parts with a count; beyond, most first into the group of fewest, then
// single moves.
int LeastCountSpread(const PartsProblem& problem);

// The yardstick: the parts largest first (equal ones by lower index), each into the lightest
// group that may take it (the lower group on a tie). Nothing when a part finds no such group.
std::optional<Assignment> LargestFirst(const PartsProblem& problem);

struct SearchOutcome {
    Assignment assignment;    // empty when tangled is not
    // Parts that must be apart and that no placement found keeps apart: whole knots of them (the
    // parts linked by apart, directly or through others), in ascending order.
    std::vector<int> tangled;
};

// The search: its heaviest group is never heavier than LargestFirst's; with at most
// ExactPartsLimit parts (exact_groups.h) it is the lightest possible unless that search runs
// out of steps; with more, as near it as a bounded amount of improvement gets (moves and swaps
// of parts). Of placements with one heaviest load it prefers the more even (the smaller sum of
// squared loads). The same problem gives the same answer every time, and its work is bounded
// whatever the problem.
//
// With a count to spread or a rule, placements are ranked first by Unmet, then as above: each
// start is ranked so, the exact search keeps the spread as it goes and its answer is taken only
// when it ranks better, and no move or swap is taken that makes Unmet larger. The rule is asked
// only about whole assignments, and (once it is met) only about those that would be taken.
// Every part stays within the groups `allowed` gives it, whatever the count and the rule say.
SearchOutcome SearchGroups(const PartsProblem& problem);

}  // namespace zemlok::balanced
