#pragma once
// The orderings and groupings as they act on the roster and its data file, without the screen:
// the handlers call these, then bring the list and LabelSort into step.
#include <cstdint>

#include "entrants/roster.h"
#include "ordering/exchange_sort.h"

namespace zemlok {

// Temporary files of the keep-groups grouping, in the current directory; they stay afterwards.
inline constexpr const char* GroupTmpFile = "group.tmp";
inline constexpr const char* UngroupTmpFile = "ungroup.tmp";
inline constexpr const char* BackupTmpFile = "backup.tmp";

// Sorts slots 1..RosterCount in memory. False, with nothing changed, for 0 or 1 entrants.
bool SortRoster(EntrantRoster& roster, SortKey key);

// The fresh grouping: by estimated lap time, then whole groups of groupSize numbered from 1;
// records 1..RosterCount rewritten in place after the sort and after the numbering. False, with
// nothing sorted, numbered or written, for 0 or 1 entrants.
bool GroupAfresh(EntrantRoster& roster, std::int16_t groupSize);

// The keep-groups grouping: the entrants with a group stay in ascending group order; those
// without one are sorted by lap time and put in new groups numbered on from the existing ones,
// after them. The roster passes through "group.tmp", "ungroup.tmp" and "backup.tmp" (one that is
// the data file itself is held in memory instead); the data file is replaced whole at the end
// and never removed, so any failure leaves it as it was.
void GroupKeepingGroups(EntrantRoster& roster, std::int16_t groupSize);

// Every entrant's GroupNo to 0, written back in place; nothing is written with an empty roster.
void ClearRosterGroups(EntrantRoster& roster);

}  // namespace zemlok
