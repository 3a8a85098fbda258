#pragma once
// The problem the searches solve, on parts alone: each part goes whole into one group, some pairs
// of parts may not share a group, and the heaviest group is to be as light as it can be; and the
// loads of a placement. The search (group_search.h) and the exact search (exact_groups.h) both
// read it, and neither includes the other's header for it.
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace zemlok::balanced {

// For each part its group, 0 .. groups - 1.
using Assignment = std::vector<int>;

// How far an assignment (every part placed) is from meeting a rule over whole groups: 0 when it
// is met, more the further it is. It must give the same answer for the same assignment.
using AssignmentRule = std::function<std::int64_t(const Assignment&)>;

struct PartsProblem {
    std::vector<std::int64_t> weights;     // the load of each part, 0 or more
    std::vector<std::vector<int>> apart;   // for each part, the parts it may not share a group with
    int groups = 1;                        // 1 or more

    // Loads already in the groups, which no part can take out (empty: none).
    std::vector<std::int64_t> base;
    // For each part the groups it may join, bit g for group g (empty: any group). Each part
    // needs at least one.
    std::vector<std::uint32_t> allowed;
    // A count to spread (novices): each part's (empty: none), and each group's own (empty: 0).
    std::vector<int> counts;
    std::vector<int> baseCounts;
    // The widest spread between the groups' counts (the most less the fewest) allowed; none: the
    // counts are not spread.
    std::optional<int> countSpread;
    // A rule over whole groups (none: no rule).
    AssignmentRule rule;
};

// The groups on the stack of the search, and the bits of `allowed`.
inline constexpr int MaxSearchGroups = 16;

// The load of each group (with what was in it already), and the heaviest.
std::vector<std::int64_t> GroupLoads(const PartsProblem& problem, const Assignment& assignment);
std::int64_t LargestLoad(const PartsProblem& problem, const Assignment& assignment);

}  // namespace zemlok::balanced
