/*
 * Turns stored group numbers into a duty for each grouped entrant. AssignWork gathers roster
 * positions by group, pairs running and working groups through WorkTurns, matches each working
 * group to its slots with StaffTurn and deals those left without a role over the stations.
 * WorkOfEntrants then inverts the result into one record per entrant. Entrants are known by roster
 * position throughout, so both calls must mean the same roster in the same order.
 */
#include "workers/work_assignment.h"

#include <algorithm>
#include <map>

namespace zemlok::workers {

bool WorkAssignment::staffed() const {
    return std::all_of(turns.begin(), turns.end(), [](const TurnWork& t) { return t.staffed(); });
}

int NovicesAmong(const std::vector<EntrantRecord>& entrants, const std::vector<std::size_t>& positions,
                 const std::vector<bool>& noviceClasses) {
    int novices = 0;
    for (std::size_t i : positions) {
        const int cls = entrants[i].ClassIdx;
        // A class index below 0 or past the list counts as no novice and never reaches the lookup.
        if (cls >= 0 && static_cast<std::size_t>(cls) < noviceClasses.size() && noviceClasses[static_cast<std::size_t>(cls)])
            ++novices;
    }
    return novices;
}

WorkOutcome AssignWork(const std::vector<EntrantRecord>& entrants, const std::vector<RoleSet>& rolesOf,
                       const std::vector<std::string>& classItems, const NeedsOptions& options) {
    WorkAssignment work;
    work.stations = options.stations;
    // The map keeps the groups ascending, and each list of positions grows in roster order, on
    // which the repeatable matching and dealing below depend.
    std::map<int, std::vector<std::size_t>> groups;
    for (std::size_t i = 0; i < entrants.size(); ++i) {
        if (entrants[i].GroupNo > 0) groups[entrants[i].GroupNo].push_back(i);
        else work.ungrouped.push_back(i);
    }
    if (groups.empty()) return WorkRefusal{WorkRefusal::Reason::NoGroups, 0};
    if (groups.size() == 1) return WorkRefusal{WorkRefusal::Reason::OneGroup, groups.begin()->first};

    const std::vector<bool> novice = NoviceClasses(classItems, options.novicePrefix);
    std::vector<int> numbers;
    for (const auto& [g, members] : groups) numbers.push_back(g);
    for (const WorkTurn& turn : WorkTurns(numbers)) {
        TurnWork t;
        t.turn = turn;
        t.novices = NovicesAmong(entrants, groups[turn.running], novice);
        t.needs = TurnNeeds(options, t.novices);
        t.members = groups[turn.working];

        std::vector<RoleSet> roles;
        // Runs parallel to t.members: staffing.roleOf[k] below is the role of entrant
        // t.members[k], not of roster position k.
        for (std::size_t i : t.members) roles.push_back(i < rolesOf.size() ? rolesOf[i] : RoleSet{});
        const Staffing staffing = StaffTurn(roles, t.needs);
        // At least one station is made even for a count of 0 or less, as the dealing below takes a
        // remainder by their number.
        t.stations.resize(static_cast<std::size_t>(std::max(options.stations, 1)));
        std::size_t nextStation = 0;
        for (std::size_t k = 0; k < t.members.size(); ++k) {
            const std::size_t i = t.members[k];
            if (const std::optional<Role> role = staffing.roleOf[k]) {
                t.filled[RoleIndex(*role)].push_back(i);
                continue;
            }
            // The workers dealt out over the stations in roster order, so that no station has
            // two more than another.
            t.stations[nextStation].push_back(i);
            nextStation = (nextStation + 1) % t.stations.size();
        }
        // Left empty for a complete turn, which is what TurnWork::staffed reads.
        if (!staffing.complete()) t.shortages = Shortages(roles, t.needs);
        work.turns.push_back(std::move(t));
    }
    return work;
}

int CaptainStation(std::size_t k, int stations) {
    // With 5 stations, k = 4 gives station 5 and k = 5 gives 0.
    return static_cast<int>(k) < stations ? static_cast<int>(k) + 1 : 0;
}

std::vector<EntrantWork> WorkOfEntrants(const WorkAssignment& work, std::size_t entrants) {
    std::vector<EntrantWork> out(entrants);
    for (const TurnWork& t : work.turns) {
        for (std::size_t i : t.members) {
            // A group works in one turn only, so no later turn overwrites its members' records;
            // the ungrouped keep the defaults.
            if (i < entrants) out[i].worksDuring = t.turn.running;
        }
        for (Role r : AllRoles) {
            const std::vector<std::size_t>& filled = t.filled[RoleIndex(r)];
            for (std::size_t k = 0; k < filled.size(); ++k) {
                if (filled[k] >= entrants) continue;
                out[filled[k]].role = r;
                if (r == Role::Captain) out[filled[k]].station = CaptainStation(k, work.stations);
            }
        }
        for (std::size_t s = 0; s < t.stations.size(); ++s) {
            for (std::size_t i : t.stations[s]) {
                if (i < entrants) out[i].station = static_cast<int>(s) + 1;
            }
        }
    }
    return out;
}

}  // namespace zemlok::workers
