#pragma once
// The orderings and groupings as they act on the roster and its data file, without the screen:
// the handlers call these, then bring the list and LabelSort into step.
#include <cstdint>

#include "entrants/roster.h"
#include "ordering/exchange_sort.h"

namespace zemlok {

// Sorts slots 1..RosterCount in memory. False, with nothing changed, for 0 or 1 entrants.
bool SortRoster(EntrantRoster& roster, SortKey key);

// The fresh grouping: by estimated lap time, then whole groups of groupSize numbered from 1;
// records 1..RosterCount written at their numbers after the sort and after the numbering. False, with
// nothing sorted, numbered or written, for 0 or 1 entrants.
bool GroupAfresh(EntrantRoster& roster, std::int16_t groupSize);

// The keep-groups grouping: the entrants with a group stay in ascending group order; those
// without one are sorted by lap time and put in new groups numbered on from the existing ones,
// after them. The roster passes through the work files "group.tmp", "ungroup.tmp" and
// "backup.tmp" (work_files.h); the data file is rewritten at the end and never removed, so any
// failure leaves it as it was.
void GroupKeepingGroups(EntrantRoster& roster, std::int16_t groupSize);

// Every entrant's GroupNo to 0, records 1..RosterCount written at their numbers; nothing is
// written with an empty roster.
void ClearRosterGroups(EntrantRoster& roster);

}  // namespace zemlok
