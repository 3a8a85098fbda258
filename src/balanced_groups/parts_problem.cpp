/*
 * Adds up what each group carries under a placement, and picks the heaviest of those sums.
 */
#include "balanced_groups/parts_problem.h"

#include <algorithm>

namespace zemlok::balanced {

std::vector<std::int64_t> GroupLoads(const PartsProblem& problem, const Assignment& assignment) {
    std::vector<std::int64_t> loads(static_cast<std::size_t>(problem.groups), 0);
    // base may be empty or shorter than the number of groups; a group past its end starts at 0.
    for (std::size_t g = 0; g < loads.size() && g < problem.base.size(); ++g) loads[g] = problem.base[g];
    for (std::size_t part = 0; part < assignment.size(); ++part)
        loads[static_cast<std::size_t>(assignment[part])] += problem.weights[part];
    return loads;
}

std::int64_t LargestLoad(const PartsProblem& problem, const Assignment& assignment) {
    const std::vector<std::int64_t> loads = GroupLoads(problem, assignment);
    return *std::max_element(loads.begin(), loads.end());
}

}  // namespace zemlok::balanced
