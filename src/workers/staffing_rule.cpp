/*
 * Scores a whole grouping by the role slots it must leave empty. The constructor reduces the
 * roster to a role bitmask and a novice flag for each entrant, so a call only has to count: it
 * tallies both by group, then sets the running group's novices against the working group's tally
 * in each turn. Positions in groupOf must follow the roster order given to the constructor.
 */
#include "workers/staffing_rule.h"

#include <algorithm>

#include "entrants/novice_classes.h"

namespace zemlok::workers {

StaffingRule::StaffingRule(const std::vector<EntrantRecord>& entrants, const std::vector<RoleSet>& rolesOf,
                           const std::vector<std::string>& classItems, NeedsOptions options)
    : options_(std::move(options)) {
    // The parameter has been moved from by now, so the prefix is read from the member.
    const std::vector<bool> novice = NoviceClasses(classItems, options_.novicePrefix);
    for (std::size_t i = 0; i < entrants.size(); ++i) {
        roles_.push_back(i < rolesOf.size() ? rolesOf[i].bits() : 0);
        const int cls = entrants[i].ClassIdx;
        novice_.push_back(cls >= 0 && static_cast<std::size_t>(cls) < novice.size() && novice[static_cast<std::size_t>(cls)]);
    }
}

std::int64_t StaffingRule::operator()(std::span<const std::int16_t> groupOf) const {
    int highest = 0;
    for (std::int16_t g : groupOf) highest = std::max<int>(highest, g);
    std::vector<RoleTally> tally(static_cast<std::size_t>(highest) + 1, RoleTally{});
    std::vector<int> novices(tally.size(), 0), members(tally.size(), 0);
    for (std::size_t i = 0; i < groupOf.size() && i < roles_.size(); ++i) {
        if (groupOf[i] <= 0) continue;
        const auto g = static_cast<std::size_t>(groupOf[i]);
        ++tally[g][roles_[i]];
        ++members[g];
        if (novice_[i]) ++novices[g];
    }
    std::vector<int> groups;
    for (int g = 1; g <= highest; ++g) {
        // Unused numbers are passed over: groups 1, 2 and 4 give three turns.
        if (members[static_cast<std::size_t>(g)] > 0) groups.push_back(g);
    }
    if (groups.size() < 2) {
        // The lone group's own novices set the needs: 9 novices with the default options give 3 +
        // 2 + 2 + 1 + 5 = 13.
        const RoleCounts needs = TurnNeeds(options_, groups.empty() ? 0 : novices[static_cast<std::size_t>(groups[0])]);
        std::int64_t all = 0;
        for (int n : needs) all += n;
        return all;
    }
    std::int64_t missing = 0;
    for (const WorkTurn& turn : WorkTurns(groups)) {
        const RoleCounts needs = TurnNeeds(options_, novices[static_cast<std::size_t>(turn.running)]);
        missing += MissingSlots(tally[static_cast<std::size_t>(turn.working)], needs);
    }
    return missing;
}

}  // namespace zemlok::workers
