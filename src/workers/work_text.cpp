/*
 * Puts finished assignments, shortages and refusals into sentences. StaffingLines gives the full
 * account of each turn and ShortageLines only what is missing, both through ShortageText so that
 * the wording agrees. RosterShortageLines looks at the roster as a whole instead, setting the
 * needs summed over the turns against the members who hold each role. The matching is not run
 * again here: filled slots, needs and shortages are read from the WorkAssignment.
 */
#include "workers/work_text.h"

#include "text/counted.h"

namespace zemlok::workers {
namespace {

std::string Group(int number) { return "group " + std::to_string(number); }

// "3 instructors", "1 start", "2 of 3 instructors" where slots are missing.
std::string RoleCountText(const TurnWork& t, Role role) {
    const int filled = static_cast<int>(t.filled[RoleIndex(role)].size());
    const int needed = t.needs[RoleIndex(role)];
    std::string noun;
    switch (role) {
        // Singular only when one is filled of one needed; one filled of three reads "1 of 3
        // instructors", and none of one reads "0 of 1 instructors".
        case Role::Instructor: noun = filled == 1 && filled == needed ? "instructor" : "instructors"; break;
        case Role::Timing: noun = "timing"; break;
        case Role::Grid: noun = "grid"; break;
        case Role::Start: noun = "start"; break;
        case Role::Captain: noun = filled == 1 && filled == needed ? "captain" : "captains"; break;
    }
    if (filled == needed) return std::to_string(filled) + " " + noun;
    return std::to_string(filled) + " of " + std::to_string(needed) + " " + noun;
}

}  // namespace

std::string TurnHeading(const WorkTurn& turn) {
    return "Group " + std::to_string(turn.working) + " works while " + Group(turn.running) + " runs";
}

std::string ShortageText(const Shortage& s, const WorkTurn& turn) {
    // Decides between "it" for a single role and "one of them" for several.
    const bool one = s.roles.roles().size() == 1;
    std::string holders;
    if (s.holders == 0) {
        holders = "no member of " + Group(turn.working) + (one ? " holds it" : " holds one of them");
    } else {
        holders = text::Counted(s.holders, "member") + " of " + Group(turn.working) +
                  (s.holders == 1 ? " holds" : " hold") + (one ? " it" : " one of them");
        // The count takes in every holder in the group, those the matching has already placed
        // included, so the shortage is needed less holders and not less the members still free.
        holders += " in all";
    }
    return RoleSetText(s.roles) + ": " + std::to_string(s.needed) + " needed while " + Group(turn.running) +
           " runs, " + holders + ": " + std::to_string(s.missing) + " short";
}

std::vector<std::string> StaffingLines(const WorkAssignment& work) {
    std::vector<std::string> lines;
    for (const TurnWork& t : work.turns) {
        // Only members without a role stand in the station lists as workers: a group of 34 with 13
        // slots filled shows 21 workers, its captains not among them.
        std::size_t workers = 0;
        for (const auto& station : t.stations) workers += station.size();
        // The verdict and the lines added below both come from t.shortages, so a NOT STAFFED line
        // is followed by at least one reason.
        std::string line = TurnHeading(t.turn) + (t.staffed() ? ": staffed, " : ": NOT STAFFED, ");
        line += RoleCountText(t, Role::Instructor) + " for " + text::Counted(t.novices, "novice");
        for (Role r : {Role::Timing, Role::Grid, Role::Start, Role::Captain}) line += ", " + RoleCountText(t, r);
        line += ", " + text::Counted(static_cast<std::int64_t>(workers), "worker") + " at " +
                text::Counted(static_cast<std::int64_t>(t.stations.size()), "station");
        lines.push_back(line);
        for (const Shortage& s : t.shortages) lines.push_back(ShortageText(s, t.turn));
    }
    return lines;
}

std::vector<std::string> ShortageLines(const WorkAssignment& work) {
    std::vector<std::string> lines;
    for (const TurnWork& t : work.turns) {
        // An empty result therefore means that every turn is staffed.
        for (const Shortage& s : t.shortages) lines.push_back(ShortageText(s, t.turn));
    }
    return lines;
}

std::vector<std::string> RosterShortageLines(const WorkAssignment& work, const std::vector<EntrantRecord>& entrants,
                                             const std::vector<RoleSet>& rolesOf) {
    std::vector<std::string> lines;
    for (Role r : AllRoles) {
        int needed = 0;
        // A grouped entrant works in one turn and fills at most one slot, so the needs add up:
        // three turns of 2 timing take 6 different holders.
        for (const TurnWork& t : work.turns) needed += t.needs[RoleIndex(r)];
        int holders = 0;
        for (std::size_t i = 0; i < entrants.size() && i < rolesOf.size(); ++i) {
            // The same test as in AssignWork: an entrant without a group works in no turn and
            // cannot cover a slot.
            if (entrants[i].GroupNo > 0 && rolesOf[i].has(r)) ++holders;
        }
        // Enough holders over the roster does not prove each turn staffed: they may sit in one
        // group, or one member may be counted under two roles.
        if (holders >= needed) continue;
        lines.push_back(std::string(RoleName(r)) + ": " + std::to_string(needed) + " needed over the " +
                        text::Counted(static_cast<std::int64_t>(work.turns.size()), "turn") + ", " +
                        (holders == 0 ? "no member of the roster holds it"
                                      : text::Counted(holders, "member") + " of the roster " +
                                            (holders == 1 ? "holds it" : "hold it")));
    }
    return lines;
}

std::string RefusalText(const WorkRefusal& refusal) {
    switch (refusal.reason) {
        case WorkRefusal::Reason::NoGroups:
            return "no entrant is in a run group: store the groups first (zemlok-roster groups --write)";
        case WorkRefusal::Reason::OneGroup:
            return "every grouped entrant is in " + Group(refusal.group) +
                   ": with one group no one can work while it runs";
    }
    // Reached only by a value that is none of the named reasons.
    return {};
}

}  // namespace zemlok::workers
