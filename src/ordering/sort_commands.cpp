/*
 * Turns each sort order into a roster sort, a write of the data file and a ViewChange for the
 * caller to show. All five go through RunSort.
 */
#include "ordering/sort_commands.h"

#include "ordering/roster_ordering.h"

namespace zemlok {

namespace {

// With 0 or 1 entrants nothing is written and the rows are kept, yet the caption and the selected
// detail are still returned.
ViewChange RunSort(EntrantRoster& roster, SortKey key, const char* caption) {
    const bool reordered = SortRoster(roster, key);
    if (reordered) roster.WriteRosterRecord(1, roster.RosterCount());
    return {.rows = reordered ? RowsChange::Rebuilt : RowsChange::Kept, .row = 0, .sortLabel = SortLabelChange::Shown,
            .sortCaption = caption, .detail = DetailChange::Selected};
}

}  // namespace

ViewChange SortByName(EntrantRoster& roster) { return RunSort(roster, SortKey::LastName, "sorted by Name"); }

ViewChange SortByClass(EntrantRoster& roster) { return RunSort(roster, SortKey::Class, "sorted by Class"); }

ViewChange SortByCarID(EntrantRoster& roster) { return RunSort(roster, SortKey::CarID, "sorted by CarID"); }

ViewChange SortByGroup(EntrantRoster& roster) {
    // Returning here skips RunSort, which would set the caption even for a single entrant.
    if (roster.RosterCount() <= 1) return {};
    return RunSort(roster, SortKey::Group, "sorted by Group");
}

ViewChange SortByEstLap(EntrantRoster& roster) { return RunSort(roster, SortKey::EstLap, "sorted by EstLap"); }

}  // namespace zemlok
