#pragma once
// A handful of moves of posted parts: which parts to move, and where, so that the heaviest group
// gets lighter at the least cost, a part's cost being the posted entrants it moves.
//
// A branch and bound over the parts that may move (those that cost no more than the moves
// allowed), heaviest first, each trying its own group first and then the others in order; a
// branch ends where a group would pass the best heaviest load so far, where the parts that can
// no longer move already weigh it down that far, or where the room left cannot hold the parts
// still to come. The rule and the count of the problem are asked of whole placements only.
#include <vector>

#include "balanced_groups/group_search.h"

namespace zemlok::balanced {

struct MovesProblem {
    PartsProblem parts;      // the parts as they stand, their apart pairs, counts and rule
    Assignment now;          // where each part is
    std::vector<int> cost;   // what moving each part costs, 0 or more
    int budget = 0;          // the most all moves together may cost
};

struct MovesOutcome {
    Assignment assignment;   // `now` with the moves made
    int cost = 0;            // what they cost
};

// Of the placements that move parts costing at most the budget in all and are no further from
// the problem's count and rule than `now` (Unmet), the one with the lightest heaviest group,
// then the cheapest, then the least unmet, then the most even; `now` when no move makes the
// heaviest group lighter. Within `steps` steps (a part placed), the best found so far.
MovesOutcome FewestMovesForMostGain(const MovesProblem& problem, long steps);

}  // namespace zemlok::balanced
