#pragma once
// The rotation of the work and what a working turn needs. While group k runs, group k + 1 works
// the course, and the first group works while the last runs; each turn needs timing and
// scoring, grid, a starter, a captain for each corner station and instructors for the novices
// of the group that runs.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "entrants/novice_classes.h"
#include "workers/roles.h"

namespace zemlok::workers {

struct WorkTurn {
    int running = 0;  // the group that drives
    int working = 0;  // the group that works the course meanwhile
};

// The turns of the groups (group numbers, in any order, each counted once): one for each group
// as it runs, in ascending order of the groups, the next group above it working, the lowest
// while the highest runs. A group number left out (groups 1, 2 and 4) is passed over: group 4
// works while group 2 runs. With fewer than two groups no one can work: no turns.
std::vector<WorkTurn> WorkTurns(std::vector<int> groups);

// How many of each role a turn needs, by role index.
using RoleCounts = std::array<int, RoleCount>;

inline constexpr int DefaultStations = 5;
inline constexpr int MaxStations = 30;
inline constexpr int MaxNeed = 200;        // no turn needs more of a role than a roster holds
inline constexpr int MinInstructors = 3;    // with or without novices
inline constexpr int NovicesPerInstructor = 4;

struct NeedsOptions {
    int stations = DefaultStations;  // corner stations, 1 .. MaxStations: a captain each
    // A need given for a role replaces its rule (0 .. MaxNeed); for instructors it replaces the
    // least number, and one instructor for every four novices still holds.
    std::array<std::optional<int>, RoleCount> given{};
    // A novice's class name begins with this (entrants/novice_classes.h).
    std::string novicePrefix = DefaultNovicePrefix;
};

// The needs of a turn: Timing 2, Grid 2, Start 1, Captain one a station, Instructor the larger of
// 3 and one for every four novices of the running group (rounded up).
RoleCounts TurnNeeds(const NeedsOptions& options, int novicesRunning);

// "--need ROLE=N" as given: "Timing=3", "grid = 1". Nothing for a text that names no role or no
// whole number from 0 to MaxNeed.
struct GivenNeed {
    Role role = Role::Timing;
    int count = 0;
};
std::optional<GivenNeed> GivenNeedOf(std::string_view text);

}  // namespace zemlok::workers
