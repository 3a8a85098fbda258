#pragma once
// A field with roles for the tests of the worker sheet: two groups, a turn of each kind.
#include <vector>

#include "sheets/sheet_fixtures.h"
#include "sheets/worker_sheet.h"
#include "workers/work_assignment.h"

namespace workfix {

using namespace zemlok::workers;

// Group 1: Ann (Timing), Bob (Timing, Grid), Carla (Captain), Eve; group 2: Jürgen (Timing),
// Zhang (Grid), Franz (Grid and Start), Dmitri (Instructor), and a worker; one entrant in no
// group. The needs: Timing, Grid, Start and Instructor 1 each, a captain for each of 2 stations.
struct Field {
    std::vector<zemlok::EntrantRecord> entrants = sheetfix::Roster({
        {"Ann", "Lee", 12, 0, 1},       {"Bob", "Marsh", 112, 0, 1}, {"J\x81rgen", "M\x81ller", 7, 2, 2},
        {"Carla", "abbott", 33, 1, 1},  {"", "Zhang", 5, 3, 2},      {"Eve", "Garcia", 48, 2, 1},
        {"Dmitri", "Novak", 9, 3, 2},   {"Franz", "\x99sterberg", 21, 1, 2},
        {"Gia", "Rossi", 60, 0, 2},     {"Hal", "Ford", 61, 0, 0},
    });
    std::vector<RoleSet> roles = {
        {Role::Timing}, {Role::Timing, Role::Grid}, {Role::Timing}, {Role::Captain}, {Role::Grid}, {},
        {Role::Instructor}, {Role::Grid, Role::Start}, {}, {Role::Timing},
    };
    WorkAssignment work;

    Field() {
        NeedsOptions o;
        o.stations = 2;
        for (Role r : {Role::Timing, Role::Grid, Role::Start, Role::Instructor}) o.given[RoleIndex(r)] = 1;
        work = std::get<WorkAssignment>(AssignWork(entrants, roles, sheetfix::Classes(), o));
    }
    sheets::WorkerSheetInput input() const { return {entrants, sheetfix::Classes(), work}; }
};

inline const sheets::WorkerSheetRequest kRequest{sheets::Paper::A4, "Spring Sprint", "18 May 2024"};

}  // namespace workfix
