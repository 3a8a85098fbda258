/*
 * Passes the menu's sorts through RunSort, which rebuilds the list and writes the records only
 * when SortRoster had something to sort, but sets the selection and the caption either way.
 * SortByGroup returns before that for 0 or 1 entrants.
 */
#include "ordering/sort_commands.h"

#include "ordering/roster_ordering.h"

namespace zemlok {

namespace {

void RunSort(EntrantRoster& roster, const MainList& list, SortKey key, const char* caption) {
    if (SortRoster(roster, key)) {
        list.rebuild();
        roster.WriteRosterRecord(1, roster.RosterCount());
    }
    list.select(0);
    list.showSortLabel(caption);
}

}  // namespace

void SortByName(EntrantRoster& roster, const MainList& list) {
    RunSort(roster, list, SortKey::LastName, "sorted by Name");
}

void SortByClass(EntrantRoster& roster, const MainList& list) {
    // Entrants with equal keys keep their order, so sorting by name first leaves the entrants of
    // each class in name order.
    SortByName(roster, list);
    RunSort(roster, list, SortKey::Class, "sorted by Class");
}

void SortByCarID(EntrantRoster& roster, const MainList& list) {
    RunSort(roster, list, SortKey::CarID, "sorted by CarID");
}

void SortByGroup(EntrantRoster& roster, const MainList& list) {
    if (roster.RosterCount() <= 1) return;
    RunSort(roster, list, SortKey::Group, "sorted by Group");
}

void SortByEstLap(EntrantRoster& roster, const MainList& list) {
    RunSort(roster, list, SortKey::EstLap, "sorted by EstLap");
}

}  // namespace zemlok
