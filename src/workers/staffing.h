#pragma once
// The staffing of one working turn: the members of the working group matched to the role slots
// its needs make, each member filling at most one role, as many slots filled as any matching can
// fill (a maximum flow from members through roles to the slots). Where the slots cannot all be
// filled, what is missing: sets of roles that need more members than hold any of them.
#include <array>
#include <cstddef>
#include <optional>
#include <vector>

#include "workers/roles.h"
#include "workers/work_turns.h"

namespace zemlok::workers {

struct Staffing {
    std::vector<std::optional<Role>> roleOf;  // for each member, in their order: the role it fills
    RoleCounts filled{};                      // slots filled, by role
    int missing = 0;                          // slots left empty
    bool complete() const { return missing == 0; }
};

// The matching, the same every time: the members in their order (the roster's), each given the
// first role of its own (in role order) that still has a slot or can be freed for it by moving
// members already placed to other roles of theirs (the search for such moves also goes in member
// and role order). A member without a role, or whose roles are all full, fills none. Work:
// members x members x roles at most; a roster's 200 members take well under a millisecond.
Staffing StaffTurn(const std::vector<RoleSet>& members, const RoleCounts& needs);

// Whether every slot can be filled, without building the matching: for every set of roles, at
// least as many members hold one of them as the set needs (Hall's condition; 31 sets).
bool CanStaff(const std::vector<RoleSet>& members, const RoleCounts& needs);

// Members counted by the exact set of roles they hold (RoleSet::bits), for a rule that weighs
// many groupings: a turn's empty slots from its tally alone, in some 400 steps.
using RoleTally = std::array<int, 1u << RoleCount>;
RoleTally TallyOf(const std::vector<RoleSet>& members);

// The slots no matching can fill (StaffTurn's missing): the largest shortage of any set of roles,
// its slots less the members holding one of them (Hall's theorem, in its deficiency form).
int MissingSlots(const RoleTally& tally, const RoleCounts& needs);

// Roles that together need more members than hold any of them.
struct Shortage {
    RoleSet roles;
    int needed = 0;   // the slots of those roles
    int holders = 0;  // members holding one of them
    int missing = 0;  // needed - holders: slots no matching can fill
};

// What is missing, every slot the matching leaves empty accounted for once: the set of roles
// that is shortest of members (the smallest such set, then the first in role order; its
// shortage is what any matching leaves empty), told in parts that share no member, each part
// roles linked by members who hold two of them. In role order; none when the turn can be
// staffed.
std::vector<Shortage> Shortages(const std::vector<RoleSet>& members, const RoleCounts& needs);

}  // namespace zemlok::workers
