#pragma once
// The work as a rule over whole groupings, for a search of run groups that must leave every
// working turn able to staff its roles: for a grouping (each entrant's group number), the slots
// no matching can fill, summed over its turns; 0 when every turn can be staffed. Counted from
// each group's tally of roles alone, so that a search may ask it of many groupings: for 200
// entrants in 10 groups some 4 000 steps.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "entrants/entrant_record.h"
#include "workers/roles.h"
#include "workers/staffing.h"
#include "workers/work_turns.h"

namespace zemlok::workers {

class StaffingRule {
public:
    // rolesOf: each entrant's roles, in roster order (MatchMembers); the class items tell novices
    // by the options' prefix.
    StaffingRule(const std::vector<EntrantRecord>& entrants, const std::vector<RoleSet>& rolesOf,
                 const std::vector<std::string>& classItems, NeedsOptions options);

    // The empty slots of the grouping's turns (WorkTurns of the group numbers above 0; entrants of
    // no group work in none). A grouping of fewer than two groups leaves the whole of one turn's
    // needs empty, as no one can work while its only group runs.
    std::int64_t operator()(std::span<const std::int16_t> groupOf) const;

private:
    std::vector<std::uint8_t> roles_;  // each entrant's roles (RoleSet::bits)
    std::vector<bool> novice_;         // each entrant in a novice class
    NeedsOptions options_;
};

}  // namespace zemlok::workers
