#pragma once
// Groups that stay posted. An entrant whose GroupNo is 1 .. N keeps it, but where the drivers of
// one car break their rule (apart: two in one group, every one but the first of each group
// leaves; together: every one outside the group holding most of them leaves): those are moved,
// forced. The others are placed as the search places parts, each part's entrants still to place
// into a group where its class (or set) runs when the rules allow it (the drivers of its cars,
// and a rule over whole groups: where the rule is met only otherwise, it is met), else into any
// group that may take them, with the posted loads, novices and co-drivers already in the groups. Then, with
// moves allowed, FewestMovesForMostGain (group_moves.h) moves whole parts of a group, each
// costing its posted entrants, where that makes the heaviest group lighter.
#include "balanced_groups/grouping_field.h"

namespace zemlok::balanced {

// The grouping that keeps the posted groups, with at most `moves` posted entrants moved beside
// the forced moves. The groups keep their numbers.
Grouped KeepPostedGrouping(const GroupingField& field, int moves);

}  // namespace zemlok::balanced
