#pragma once
// Who works where in each turn, from the groups a roster holds: the working group's members
// matched to the turn's role slots (staffing.h), captains one a station, and everyone else of the
// group a worker, spread over the stations. Pure: the caller reads the roster and the roles file
// and prints or writes what comes out.
#include <cstddef>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "entrants/entrant_record.h"
#include "workers/roles.h"
#include "workers/staffing.h"
#include "workers/work_turns.h"

namespace zemlok::workers {

struct TurnWork {
    WorkTurn turn;
    int novices = 0;                                   // entrants of the running group in a novice class
    RoleCounts needs{};
    std::vector<std::size_t> members;                  // the working group's entrants, in roster order
    std::array<std::vector<std::size_t>, RoleCount> filled;  // each role's entrants, in roster order;
                                                       // captains in the order of their stations
    std::vector<std::vector<std::size_t>> stations;    // the workers of station 1, 2, ..., in roster order
    std::vector<Shortage> shortages;                   // what is missing; none when staffed
    bool staffed() const { return shortages.empty(); }
    int missing(Role role) const { return needs[RoleIndex(role)] - static_cast<int>(filled[RoleIndex(role)].size()); }
};

struct WorkAssignment {
    std::vector<TurnWork> turns;           // in the order the groups run
    std::vector<std::size_t> ungrouped;    // entrants in no group (group 0 or below), in roster order
    int stations = DefaultStations;
    bool staffed() const;                  // every turn
};

// No assignment: the groups leave no one to work.
struct WorkRefusal {
    enum class Reason { NoGroups, OneGroup };
    Reason reason = Reason::NoGroups;
    int group = 0;  // OneGroup: the group every grouped entrant is in
};

using WorkOutcome = std::variant<WorkAssignment, WorkRefusal>;

// The work of the entrants (in roster order) by their stored groups (GroupNo above 0), rolesOf
// giving each entrant's roles (MatchMembers; missing entries hold none), the class items telling
// novices. The same roster gives the same assignment every time.
WorkOutcome AssignWork(const std::vector<EntrantRecord>& entrants, const std::vector<RoleSet>& rolesOf,
                       const std::vector<std::string>& classItems, const NeedsOptions& options);

// What one entrant does.
struct EntrantWork {
    std::optional<int> worksDuring;  // the group that runs while it works; nothing for the ungrouped
    std::optional<Role> role;        // nothing: a worker (or ungrouped)
    int station = 0;                 // 1 ..: a worker's or captain's station; 0 for none
};

// The station of a turn's captain k (from 0, in the order of the filled slots): k + 1, or 0 for
// one beyond the stations.
int CaptainStation(std::size_t k, int stations);

// For each entrant, in roster order, what it does: every entrant exactly once.
std::vector<EntrantWork> WorkOfEntrants(const WorkAssignment& work, std::size_t entrants);

// The novices of the entrants given, by the novice classes (entrants/novice_classes.h).
int NovicesAmong(const std::vector<EntrantRecord>& entrants, const std::vector<std::size_t>& positions,
                 const std::vector<bool>& noviceClasses);

}  // namespace zemlok::workers
