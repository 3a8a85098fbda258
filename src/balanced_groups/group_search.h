#pragma once
// The search for balanced groups, on parts alone: each part goes whole into one group, some pairs
// of parts may not share a group, and the heaviest group is to be as light as it can be. Knows
// nothing of entrants; the plan (balanced_groups.h) makes the parts.
#include <cstdint>
#include <optional>
#include <vector>

namespace zemlok::balanced {

struct PartsProblem {
    std::vector<std::int64_t> weights;     // the load of each part, 0 or more
    std::vector<std::vector<int>> apart;   // for each part, the parts it may not share a group with
    int groups = 1;                        // 1 or more
};

// For each part its group, 0 .. groups - 1.
using Assignment = std::vector<int>;

std::vector<std::int64_t> GroupLoads(const PartsProblem& problem, const Assignment& assignment);
std::int64_t LargestLoad(const PartsProblem& problem, const Assignment& assignment);

// No placement can make the heaviest group lighter than this: the heaviest part, or the whole
// load shared out evenly (rounded up).
std::int64_t LoadLowerBound(const PartsProblem& problem);

// The yardstick: the parts largest first (equal ones by lower index), each into the lightest
// group that may take it (the lower group on a tie). Nothing when a part finds no such group.
std::optional<Assignment> LargestFirst(const PartsProblem& problem);

struct SearchOutcome {
    Assignment assignment;    // empty when tangled is not
    // Parts that must be apart and that no placement found keeps apart: whole knots of them (the
    // parts linked by apart, directly or through others), in ascending order.
    std::vector<int> tangled;
};

// The search: its heaviest group is never heavier than LargestFirst's; with at most 12 parts and
// at most 4 groups it is the lightest possible; with more, as near it as a bounded amount of
// improvement gets (moves and swaps of parts). Of placements with one heaviest load it prefers
// the more even (the smaller sum of squared loads). The same problem gives the same answer every
// time, and its work is bounded whatever the problem.
SearchOutcome SearchGroups(const PartsProblem& problem);

}  // namespace zemlok::balanced
