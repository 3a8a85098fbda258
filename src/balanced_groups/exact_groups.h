#pragma once
// The exact search on small problems: the lightest heaviest group there is, for up to
// ExactPartsLimit parts in up to MaxSearchGroups groups.
//
// For a trial load the groups are filled one at a time, each with a set of the parts left that
// fits under it, keeps its parts apart and may take them; where the groups are alike (no loads
// or counts already in them, every part free to join any) each set holds the heaviest part left
// and only sets no other part left could join are tried (a part left out that fits moves in at
// no cost); parts alike are taken in order. A set of parts left that cannot be placed is
// remembered. A binary search over the trial load, from the bound no placement can beat, finds
// the lightest.
#include <cstdint>
#include <optional>

#include "balanced_groups/parts_problem.h"

namespace zemlok::balanced {

inline constexpr std::size_t ExactPartsLimit = 20;
// The steps the search gives it: some 10 ms; problems of up to 20 parts end far sooner.
inline constexpr long ExactSearchSteps = 4000000;

struct ExactOutcome {
    // A placement whose heaviest group is lighter than the bound asked, the lightest there is
    // when proven; none when there is none or the steps ran out first.
    std::optional<Assignment> assignment;
    bool proven = false;  // the search ran to the end
};

// Keeps apart, allowed groups, loads and counts already in the groups and the count's spread.
// With a rule, a placement counts only where the rule is met (Unmet 0); nothing is then
// remembered or left out, so the steps may run out on problems the search ends without one.
// Where the groups are alike the rule must not tell them apart by their index (the plan's
// numbering never does). At most `steps` steps (a set tried, a group begun); problems of more
// than ExactPartsLimit parts or MaxSearchGroups groups are not searched.
ExactOutcome ExactGroups(const PartsProblem& problem, std::int64_t bound, long steps);

}  // namespace zemlok::balanced
