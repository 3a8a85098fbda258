#pragma once
// Deleting an entrant: the roster closed up, the row removed, the data file rebuilt.
#include "entrants/roster.h"
#include "mainlist/main_list.h"

namespace zemlok {

// Closes the roster up over slot n (1..RosterCount): every later entrant moves up one slot,
// whole, and the slot that falls out of use (RosterCount) is cleared. RosterCount is left as it is.
void CloseUpRoster(EntrantRoster& roster, int n);

// EditDelmnu: deletes the entrant of the selected row; nothing happens without a selected row.
void DeleteSelectedEntrant(EntrantRoster& roster, const MainList& list);

}  // namespace zemlok
