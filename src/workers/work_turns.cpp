/*
 * Pairs each running group with the group that works, sets how many of each role a turn needs, and
 * reads a need written as ROLE=N. GivenNeedOf only parses and stores nothing; TurnNeeds applies
 * what NeedsOptions::given holds.
 */
#include "workers/work_turns.h"

#include <algorithm>

namespace zemlok::workers {

std::vector<WorkTurn> WorkTurns(std::vector<int> groups) {
    std::sort(groups.begin(), groups.end());
    // Drops only neighbouring duplicates, hence the sort first.
    groups.erase(std::unique(groups.begin(), groups.end()), groups.end());
    std::vector<WorkTurn> turns;
    if (groups.size() < 2) return turns;
    // The remainder wraps the last group to the first: while 1, 2 and 4 run, 2, 4 and 1 work.
    for (std::size_t k = 0; k < groups.size(); ++k) turns.push_back({groups[k], groups[(k + 1) % groups.size()]});
    return turns;
}

RoleCounts TurnNeeds(const NeedsOptions& options, int novicesRunning) {
    RoleCounts needs{};
    needs[RoleIndex(Role::Timing)] = 2;
    needs[RoleIndex(Role::Grid)] = 2;
    needs[RoleIndex(Role::Start)] = 1;
    needs[RoleIndex(Role::Captain)] = options.stations;
    needs[RoleIndex(Role::Instructor)] = MinInstructors;
    for (Role r : AllRoles) {
        if (const std::optional<int>& given = options.given[RoleIndex(r)]) needs[RoleIndex(r)] = *given;
    }
    int& instructors = needs[RoleIndex(Role::Instructor)];
    // Rounds up: 12 novices take 3 instructors, 13 take (13 + 3) / 4 = 4. Coming after the given
    // needs, it raises a given 2 to 3 for 9 novices.
    const int forNovices = (std::max(novicesRunning, 0) + NovicesPerInstructor - 1) / NovicesPerInstructor;
    instructors = std::max(instructors, forNovices);
    return needs;
}

std::optional<GivenNeed> GivenNeedOf(std::string_view text) {
    const std::size_t eq = text.find('=');
    if (eq == std::string_view::npos) return std::nullopt;
    const std::optional<Role> role = RoleNamed(text.substr(0, eq));
    if (!role) return std::nullopt;
    std::string_view number = text.substr(eq + 1);
    while (!number.empty() && number.front() == ' ') number.remove_prefix(1);
    while (!number.empty() && number.back() == ' ') number.remove_suffix(1);
    // Three characters at most keep count from overflowing; "007" reads as 7, but "0007" is
    // refused.
    if (number.empty() || number.size() > 3) return std::nullopt;
    int count = 0;
    for (char c : number) {
        if (c < '0' || c > '9') return std::nullopt;
        count = count * 10 + (c - '0');
    }
    if (count > MaxNeed) return std::nullopt;
    return GivenNeed{*role, count};
}

}  // namespace zemlok::workers
